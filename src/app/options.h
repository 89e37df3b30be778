#pragma once

#include <exception>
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
/// What goes wrong in `program` is that line in the log, and so in the profile's log once one is open, and is then
/// handed to `tell`, if given, to tell the player.
int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& program,
               const std::function<void(const std::exception&)>& tell = {});
