#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace CLI {
class App;
}

/// The command-line options of the game.
struct Options {
  std::string profile;
  std::optional<glm::ivec2> size;
  std::string server;
  /// No server at all: every request fails at once, the shipped addresses included.
  bool offline = false;

  void AddTo(CLI::App& commandLine);
};

/// Parses the command line and runs `program`. Whatever goes wrong becomes one line on stderr and a failing status.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& program);
