#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

/// One player's device, for journeys that span several runs of the game: each run is a `brimtide-drive` of its own.
class DriverProcess {
 public:
  explicit DriverProcess(std::string serverUrl) : serverUrl(std::move(serverUrl)) {}

  std::filesystem::path ProfileFolder() const { return folder / "profile"; }

  /// Starts the game, plays the script and quits. A failure carries the run's log.
  testing::AssertionResult Run(const std::string& script) {
    std::ofstream(folder / "script") << script << '\n';
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("brimtide-drive");
    std::ostringstream command;
    command << program << " --profile " << ProfileFolder() << " --server " << serverUrl << ' ' << folder / "script"
            << " >" << folder / "output"
            << " 2>&1";
    if (std::system(command.str().c_str()) == 0) return testing::AssertionSuccess();
    std::ostringstream output;
    output << std::ifstream(folder / "output").rdbuf();
    return testing::AssertionFailure() << output.str();
  }

 private:
  TempFolder folder;
  std::string serverUrl;
};
