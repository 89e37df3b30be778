#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "support/process.h"
#include "support/temp_folder.h"

/// One player's device, for journeys that span several runs of the game: each run is a `brimtide-drive` of its own.
class DriverProcess {
 public:
  explicit DriverProcess(std::string serverUrl) : serverUrl(std::move(serverUrl)) {}

  std::filesystem::path ProfileFolder() const { return folder / "profile"; }

  /// Starts the game, which plays the script and quits.
  Process Start(const std::string& script) {
    std::ofstream(folder / "script") << script << '\n';
    return {{BuiltProgram("brimtide-drive"), "--profile", ProfileFolder(), "--server", serverUrl, folder / "script"},
            folder / "output"};
  }

  /// Waits for the run to end. A failure carries its log.
  testing::AssertionResult Run(const std::string& script) {
    Process game = Start(script);
    return game.Wait() == 0 ? testing::AssertionSuccess() : testing::AssertionFailure() << game.Output();
  }

 private:
  TempFolder folder;
  std::string serverUrl;
};
