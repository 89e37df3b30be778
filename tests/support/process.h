#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A program that a test has started. It is killed, if need be, when this goes.
class Process {
 public:
  /// Its stdout and stderr go to the file `output`. Each entry of `environment` is NAME=VALUE.
  Process(const std::vector<std::string>& command, std::filesystem::path output,
          const std::vector<std::string>& environment = {});
  Process(const Process&) = delete;
  ~Process();

  void Signal(int signal) const;
  /// The exit status once it has ended; 128 plus the signal if one ended it.
  std::optional<int> Status();
  /// Empty if it is still running after a minute.
  std::optional<int> Wait();
  std::string Output() const;

 private:
  pid_t id = 0;
  std::optional<int> status;
  std::filesystem::path output;
};

/// One of our programs, from the folder that the tests run from.
std::string BuiltProgram(const std::string& name);

/// Tries `condition` again and again in real time; false if it has not held within a minute.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);
