#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <thread>

#include "server/request.h"

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

/// Serves HTTP on the loopback address, from threads of its own, for as long as it exists.
class Listener {
 public:
  using Handler = std::function<void(const Request&, httplib::Response&)>;

  /// Port 0 takes any free port. Throws if the port is in use.
  Listener(int port, const Handler& handler);
  ~Listener();

  const std::string& Url() const { return url; }

 private:
  std::unique_ptr<httplib::Server> server;
  std::string url;
  std::thread thread;
};

/// Sends what `Api::Answer` gave: the JSON, or "not found".
void Respond(httplib::Response& response, const std::optional<nlohmann::json>& reply);
