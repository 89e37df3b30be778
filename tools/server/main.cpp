/*
 * Reads the command line, builds the API over its database and content, and serves it until a stop
 * signal arrives. Requests are answered on the listener's threads while the main thread waits for
 * the signal; leaving `Serve` then tears everything down. An exception from `Serve` becomes a
 * message on stderr and exit status 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/device/clock.h"
#include "server/api.h"
#include "server/listener.h"

using nlohmann::json;

namespace {

struct Options {
  int port = 8642;
  std::string database = ":memory:";
  std::string content;
};

// Flushed at each line, since stdout is buffered when it goes to a pipe or a file and the log
// would lag.
void PrintLine(const std::string& line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

void Serve(const Options& options) {
  // Blocked before any thread starts, so that they arrive only at the wait below.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  Api api(options.database, ReadContent(options.content.empty() ? DefaultContentFile() : options.content));
  // Declared after `api` so that it is destroyed first: the handler uses `api` by reference.
  const Listener listener(options.port, [&](const Request& request, httplib::Response& response) {
    const std::string now = Clock::Now().ToString();
    const std::optional<json> reply = api.Answer(request, now);
    const std::string error = reply ? reply->value("error", "") : "not found";
    PrintLine(fmt::format("{} {} {} {}", now, request.method, request.path, error.empty() ? "ok" : error));
    Respond(response, reply);
  });
  PrintLine("listening on " + listener.Url());

  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("A local stand-in for Brimtide's server. It listens on the loopback address only.");
  app.add_option("--port", options.port, "The port; 0 takes a free one")->check(CLI::Range(0, 65535));
  app.add_option("--db", options.database, "The SQLite file for its state; without one it forgets when it stops");
  app.add_option("--content", options.content, "The JSON file of settings, offers, presents and ads")
      ->check(CLI::ExistingFile);
  // Returns from `main` here on `--help` or a bad option, before the database is opened.
  CLI11_PARSE(app, argc, argv);

  try {
    Serve(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "brimtide-server: {}\n", error.what());
    return 1;
  }
}
