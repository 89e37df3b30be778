/*
 * Declares the game's command-line options and runs a program under one rule for errors. The exit
 * status is 0 for success or help, 2 for a command line that is refused and 1 for a program that
 * fails.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace {

// Reads "540x960" as (540, 960). Too few or too many sides, or one that is no number, count as 0
// and so fall below the smallest size, which leaves a single test to refuse them all. Both limits
// are themselves allowed.
glm::ivec2 ParseSize(const std::string& text) {
  constexpr int kSmallest = 90, kLargest = 8192;
  const auto sides = Split(text, "x");
  const auto side = [&](int index) {
    const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (pixels < kSmallest || pixels > kLargest)
      throw CLI::ValidationError("--size", "expected a size such as 540x960");
    return pixels;
  };
  return {side(0), side(1)};
}

}  // namespace

void Options::AddTo(CLI::App& commandLine) {
  commandLine.add_option("--profile", profile, "The folder that holds the save")->type_name("DIR");
  commandLine
      .add_option_function<std::string>(
          "--size", [this](const std::string& text) { size = ParseSize(text); }, "The window's size")
      ->type_name("WIDTHxHEIGHT");
  CLI::Option* serverOption =
      commandLine.add_option("--server", server, "The address of the game's server")->type_name("URL");
  // Both at once would leave it unclear whether the game may talk to that server, so they are refused together.
  commandLine.add_flag("--offline", offline, "Talk to no server at all")->excludes(serverOption);
}

int RunProgram(CLI::App& commandLine, int argc, char** argv, const std::function<void()>& program,
               const std::function<void(const std::exception&)>& tell) {
  try {
    // The option callbacks run in here, so the error from ParseSize is caught below as a
    // ParseError.
    commandLine.parse(argc, argv);
  } catch (const CLI::Success& help) {
    return commandLine.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {}\n", commandLine.get_name(), error.what());
    return 2;
  }
  try {
    program();
    return 0;
  } catch (const std::exception& error) {
    Log::Error("{}: {}", commandLine.get_name(), error.what());
    try {
      // Telling the player may fail as well; that is only logged, and the status stays 1.
      if (tell) tell(error);
    } catch (const std::exception& untold) {
      Log::Warn("No window can say it: {}", untold.what());
    }
    return 1;
  }
}
