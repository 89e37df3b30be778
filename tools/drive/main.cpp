/*
 * Reads the options and the script's path from the command line, then runs the script in a Driver
 * that lives for that one statement.
 */
#include <CLI/CLI.hpp>
#include <fstream>

#include "drive/driver.h"

int main(int argc, char** argv) {
  CLI::App commandLine("Plays Brimtide from a script. The commands are listed in docs/driver.md.", "brimtide-drive");
  DriverOptions options;
  options.AddTo(commandLine);
  commandLine.add_option("--seed", options.seed, "The same seed and script give the same run");
  commandLine.add_option("--locale", options.locale, "The device's locale")->capture_default_str();
  commandLine.add_option("--clock", options.clock, "The wall clock at the start")->capture_default_str();
  std::string path;
  commandLine.add_option("script", path, "A script's file, or - for standard input")->required();

  return RunProgram(commandLine, argc, argv, [&] {
    std::ifstream file(path);
    // The path "-" names no file to open, so a failed open matters only for other paths.
    if (path != "-" && !file) throw DriveError("cannot read " + path);
    Driver(options).Run(path == "-" ? std::cin : file);
  });
}
