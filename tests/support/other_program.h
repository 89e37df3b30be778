#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>

/// Another program that uses a save file through a connection of its own, in a process of its own, so that its locks
/// are the system's and not only SQLite's within this process. It carries out one statement at a time.
class OtherProgram {
 public:
  /// Starts the process; the file is opened at the first statement.
  explicit OtherProgram(const std::filesystem::path& file);
  OtherProgram(const OtherProgram&) = delete;
  ~OtherProgram();

  /// Carries out the SQL and gives SQLite's result code.
  int Run(const std::string& sql);
  /// Carries it out that long from now, while this process goes on. The next `Run` waits for it first.
  void RunAfter(std::chrono::milliseconds delay, const std::string& sql);

 private:
  void Send(std::chrono::milliseconds delay, const std::string& sql);
  int Answer();

  pid_t id = 0;
  int requests = -1, answers = -1;
  int unanswered = 0;
};
