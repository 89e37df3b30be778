#include "server/listener.h"

#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLargestBody = 1 << 20;

/// The library's own form parser loses the order of the fields and refuses a form as long as a save.
Form ParseForm(std::string body) {
  std::ranges::replace(body, '+', ' ');
  Form form;
  std::istringstream pairs(body);
  for (std::string pair; std::getline(pairs, pair, '&');) {
    const std::size_t equals = std::min(pair.find('='), pair.size());
    const std::string value = equals < pair.size() ? pair.substr(equals + 1) : "";
    form.emplace_back(Uri::Unescape(pair.substr(0, equals)), Uri::Unescape(value));
  }
  return form;
}

/// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

Listener::Listener(int port, const Handler& handler) : server(std::make_unique<httplib::Server>()) {
  server->set_socket_options(ReuseAddressOnly);
  server->set_payload_max_length(kLargestBody);
  server->set_tcp_nodelay(true);
  server->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
    handler({request.method, request.path, {}, request.target}, response);
  });
  server->Post(".*", [handler](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&](const char* data, std::size_t size) {
      return body.append(data, size).size() <= kLargestBody;
    };
    if (request.is_multipart_form_data() || !read(append)) {
      response.status = 400;
    } else {
      handler({request.method, request.path, ParseForm(body), request.target}, response);
    }
  });

  const int bound = port == 0 ? server->bind_to_any_port(kLoopback) : server->bind_to_port(kLoopback, port) ? port : -1;
  if (bound < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
  url = "http://" + std::string(kLoopback) + ":" + std::to_string(bound);
  thread = std::thread([this] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();  // Until then, `stop` would do nothing.
}

Listener::~Listener() {
  server->stop();
  thread.join();
}

void Respond(httplib::Response& response, const std::optional<nlohmann::json>& reply) {
  if (reply) {
    response.set_content(reply->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "application/json");
  } else {
    response.status = 404;
  }
}
