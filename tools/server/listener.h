#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <thread>

#include "server/request.h"

namespace httplib {
struct Response;
}  // namespace httplib

/// What one connection may take, so that clients that send slowly, or open many connections, cannot keep the others
/// waiting. A connection carries one request.
struct ConnectionLimits {
  /// From the connection's start to the end of its request's body.
  std::chrono::milliseconds toSend{5000};
  /// For each piece of the reply to leave.
  std::chrono::milliseconds toReceive{5000};
  /// Open connections from one address. The game opens a handful at once.
  int perClient = 16;
  /// Connections served at once; more wait for their turn.
  int threads = 64;
};

/// Serves HTTP on the loopback address, from threads of its own, for as long as it exists.
class Listener {
 public:
  using Handler = std::function<void(const Request&, httplib::Response&)>;

  /// Port 0 takes any free port. Throws if the port is in use.
  Listener(int port, const Handler& handler, const ConnectionLimits& limits = {});
  ~Listener();

  const std::string& Url() const { return url; }

 private:
  class Server;

  std::unique_ptr<Server> server;
  std::string url;
  std::thread thread;
};

/// Sends what `Api::Answer` gave: the JSON, or "not found".
void Respond(httplib::Response& response, const std::optional<nlohmann::json>& reply);
