/*
 * Starts a program through env with its output in a file, and follows it by polling. Status asks
 * without blocking and keeps the answer, Wait repeats that through Eventually, and Signal and the
 * destructor go by the kept status to leave an ended process alone.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

using namespace std::chrono_literals;

Process::Process(const std::vector<std::string>& command, std::filesystem::path outputFile,
                 const std::vector<std::string>& environment)
    : output(std::move(outputFile)) {
  // env sets the NAME=VALUE words on top of the inherited environment and then becomes the
  // command, so the id is the command's own. A command that doesn't exist shows as status 127, not
  // as an exception.
  std::vector<std::string> words{"env"};
  words.insert(words.end(), environment.begin(), environment.end());
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  const int error = posix_spawnp(&id, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error) throw std::runtime_error("cannot start " + command.front());
}

Process::~Process() {
  // SIGKILL follows only if the process still runs a minute after SIGTERM.
  for (const int signal : {SIGTERM, SIGKILL}) {
    if (Status()) return;
    Signal(signal);
    Wait();
  }
}

void Process::Signal(int signal) const {
  if (!status) kill(id, signal);
}

std::optional<int> Process::Status() {
  // waitpid reports an end only once, hence the kept status. SIGKILL, signal 9, gives 137.
  if (int raw = 0; !status && waitpid(id, &raw, WNOHANG) == id)
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return status;
}

std::optional<int> Process::Wait() {
  return Eventually([this] { return Status().has_value(); }) ? status : std::nullopt;
}

std::string Process::Output() const {
  std::ifstream file(output);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::string BuiltProgram(const std::string& name) {
  // The link leads to the running test program, whose folder is kept.
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool Eventually(const std::function<bool()>& condition) {
  for (const auto limit = std::chrono::steady_clock::now() + 1min; !condition(); std::this_thread::sleep_for(10ms)) {
    if (std::chrono::steady_clock::now() > limit) return false;
  }
  return true;
}
