/*
 * Runs SQL in a forked child that is reached over two pipes. Requests go out as lines of text, and
 * the child answers them in order, each with one int. The parent counts the answers still due, so
 * that a delayed statement's result isn't taken for a later one's.
 */
#include "support/other_program.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <thread>

namespace {

/// Reads a request, a delay in milliseconds and a line of SQL, from the pipe. False at its end.
bool NextRequest(FILE* in, long& delay, std::string& sql) {
  char* line = nullptr;
  std::size_t size = 0;
  const bool read = fscanf(in, "%ld ", &delay) == 1 && getline(&line, &size, in) > 0;
  sql = read ? std::string(line) : std::string();
  free(line);
  return read;
}

[[noreturn]] void Serve(const std::filesystem::path& file, int requests, int answers) {
  FILE* in = fdopen(requests, "r");
  sqlite3* db = nullptr;
  long delay = 0;
  for (std::string sql; NextRequest(in, delay, sql);) {
    std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    // The connection stays open between requests, so a transaction begun in one holds its locks
    // into the next.
    int result = db ? SQLITE_OK : sqlite3_open(file.c_str(), &db);
    if (result == SQLITE_OK) result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (write(answers, &result, sizeof result) != sizeof result) break;
  }
  sqlite3_close(db);
  // _exit skips the exit handlers and the buffered output that the fork copied from the parent.
  _exit(0);
}

}  // namespace

OtherProgram::OtherProgram(const std::filesystem::path& file) {
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("no pipe for the other program");
  id = fork();
  if (id < 0) throw std::runtime_error("cannot start the other program");
  if (id == 0) {
    // If the child kept this end open itself, it would never see the end of its requests.
    close(toChild[1]);
    close(fromChild[0]);
    Serve(file, toChild[0], fromChild[1]);
  }
  close(toChild[0]);
  // Otherwise the destructor's read would never meet the end of the answers.
  close(fromChild[1]);
  requests = toChild[1];
  answers = fromChild[0];
}

OtherProgram::~OtherProgram() {
  close(
      requests);  // It closes its connection, and with it every lock that it held, once it has done what it was asked.
  for (int result = 0; read(answers, &result, sizeof result) > 0;) continue;
  close(answers);
  waitpid(id, nullptr, 0);
}

int OtherProgram::Run(const std::string& sql) {
  while (unanswered > 0) Answer();
  Send({}, sql);
  return Answer();
}

void OtherProgram::RunAfter(std::chrono::milliseconds delay, const std::string& sql) { Send(delay, sql); }

void OtherProgram::Send(std::chrono::milliseconds delay, const std::string& sql) {
  // The newline ends the request, so the SQL must be one line: 200 ms and COMMIT give "200
  // COMMIT".
  const std::string request = std::to_string(delay.count()) + " " + sql + "\n";
  if (write(requests, request.data(), request.size()) != static_cast<ssize_t>(request.size()))
    throw std::runtime_error("the other program has gone");
  ++unanswered;
}

int OtherProgram::Answer() {
  int result = SQLITE_ERROR;
  if (read(answers, &result, sizeof result) != sizeof result) throw std::runtime_error("the other program has gone");
  --unanswered;
  return result;
}
