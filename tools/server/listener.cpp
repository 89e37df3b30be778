#include "server/listener.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>

using std::chrono::milliseconds;
using std::chrono::steady_clock;

namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLargestBody = 1 << 20;
/// The body and a generous allowance for the request line and headers.
constexpr std::size_t kLargestRequest = kLargestBody + (64 << 10);

/// Waits until `socket` is ready for `events`; false when `wait` ran out first.
bool Await(socket_t socket, short events, milliseconds wait) {
  pollfd polled{.fd = socket, .events = events, .revents = 0};
  int ready = 0;
  do {
    ready = poll(&polled, 1, static_cast<int>(std::max(wait, milliseconds(0)).count()));
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

template <class Call>
ssize_t Retried(const Call& call) {
  ssize_t result = 0;
  do {
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}

/// The address and port of either end of a connection; `getname` is getpeername or getsockname.
template <class GetName>
void NameOf(socket_t socket, const GetName& getname, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  ip.clear();
  port = 0;
  if (getname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
  char text[INET6_ADDRSTRLEN] = "";
  if (address.ss_family == AF_INET) {
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &ipv4.sin_addr, text, sizeof text);
    port = ntohs(ipv4.sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &ipv6.sin6_addr, text, sizeof text);
    port = ntohs(ipv6.sin6_port);
  }
  ip = text;
}

/// One connection. Unlike the library's own stream, which waits afresh for every piece, it gives the whole request
/// one deadline and one size, so that a client that trickles its headers is cut off all the same.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(socket_t socket, steady_clock::time_point deadline, milliseconds writeWait)
      : socket_(socket), deadline(deadline), writeWait(writeWait) {}

  bool is_readable() const override { return begin < end || Await(socket_, POLLIN, Left()); }
  bool is_writable() const override { return Await(socket_, POLLOUT, writeWait); }

  ssize_t read(char* data, size_t size) override {
    if (begin == end) {
      if (received >= kLargestRequest || !Await(socket_, POLLIN, Left())) return -1;
      const ssize_t got = Retried([&] { return recv(socket_, buffer.data(), buffer.size(), 0); });
      if (got <= 0) return got;
      received += static_cast<std::size_t>(got);
      begin = 0;
      end = static_cast<std::size_t>(got);
    }
    const std::size_t taken = std::min(size, end - begin);
    std::memcpy(data, buffer.data() + begin, taken);
    begin += taken;
    return static_cast<ssize_t>(taken);
  }

  ssize_t write(const char* data, size_t size) override {
    if (!is_writable()) return -1;
    return Retried([&] { return send(socket_, data, size, MSG_NOSIGNAL); });
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { NameOf(socket_, getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { NameOf(socket_, getsockname, ip, port); }
  socket_t socket() const override { return socket_; }

 private:
  milliseconds Left() const { return std::chrono::ceil<milliseconds>(deadline - steady_clock::now()); }

  socket_t socket_;
  steady_clock::time_point deadline;
  milliseconds writeWait;
  std::array<char, 4096> buffer{};
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t received = 0;
};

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

/// The library's server, with one request per connection, each bound by `ConnectionLimits`.
class Listener::Server final : public httplib::Server {
 public:
  explicit Server(const ConnectionLimits& limits) : limits(limits) {
    // The library takes the queue over.
    new_task_queue = [threads = limits.threads] { return new httplib::ThreadPool(threads); };
  }

 private:
  bool process_and_close_socket(socket_t socket) override {
    std::string client;
    int port = 0;
    NameOf(socket, getpeername, client, port);
    bool served = false;
    if (Admit(client)) {
      DeadlineStream stream(socket, steady_clock::now() + limits.toSend, limits.toReceive);
      bool closed = false;
      served = process_request(stream, /*close_connection=*/true, closed, nullptr);
      Leave(client);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
  }

  /// Refuses a client that already holds its share of the connections.
  bool Admit(const std::string& client) {
    const std::lock_guard lock(mutex);
    int& open = connections[client];
    if (open >= limits.perClient) return false;
    ++open;
    return true;
  }

  void Leave(const std::string& client) {
    const std::lock_guard lock(mutex);
    if (--connections[client] == 0) connections.erase(client);
  }

  ConnectionLimits limits;
  std::mutex mutex;
  std::map<std::string, int> connections;  ///< Open ones, by address.
};

Listener::Listener(int port, const Handler& handler, const ConnectionLimits& limits)
    : server(std::make_unique<Server>(limits)) {
  server->set_socket_options(ReuseAddressOnly);
  server->set_payload_max_length(kLargestBody);
  server->set_tcp_nodelay(true);
  server->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
    handler({request.method, request.path, {}, request.target, request.remote_addr}, response);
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
      handler({request.method, request.path, ParseForm(body), request.target, request.remote_addr}, response);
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
