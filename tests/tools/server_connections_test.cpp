#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "server/listener.h"

using std::chrono::milliseconds;
using std::chrono::steady_clock;

namespace {

/// A client connection from one of the loopback addresses, so that a test can play several clients.
class Connection {
 public:
  Connection(const std::string& from, int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << from;
    address.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << from;
  }
  ~Connection() { close(socket); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  /// False once the server has closed the connection.
  bool Send(const std::string& text) const { return send(socket, text.data(), text.size(), MSG_NOSIGNAL) > 0; }

  /// Whether the server closed the connection within `wait`, and what it sent before.
  std::optional<std::string> ClosedWithin(milliseconds wait) const {
    std::string received;
    const steady_clock::time_point end = steady_clock::now() + wait;
    for (milliseconds left = wait; left.count() > 0;
         left = std::chrono::ceil<milliseconds>(end - steady_clock::now())) {
      pollfd polled{.fd = socket, .events = POLLIN, .revents = 0};
      if (poll(&polled, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[4096];
      const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
      if (got <= 0) return received;
      received.append(buffer, static_cast<std::size_t>(got));
    }
    return std::nullopt;
  }

 private:
  int socket;
};

constexpr const char* kRequest = "GET /ask HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

/// Serves "answered" with short limits: two connections for each client, a second and a half to send a request.
class ServerConnections : public testing::Test {
 protected:
  Connection From(const std::string& address) const { return {address, port}; }

  static constexpr milliseconds kToSend{1500};
  Listener listener{0,
                    [](const Request&, httplib::Response& response) { response.set_content("answered", "text/plain"); },
                    ConnectionLimits{.toSend = kToSend, .toReceive = milliseconds(1000), .perClient = 2, .threads = 4}};
  int port = std::stoi(listener.Url().substr(listener.Url().rfind(':') + 1));
};

TEST_F(ServerConnections, ClientsThatSendSlowlyAreCutOffAndCannotCrowdOutOthers) {
  // Six connections that start a request and send no more, from one client: only two are served, and waiting.
  std::vector<std::unique_ptr<Connection>> slow;
  for (int i = 0; i < 6; ++i) {
    slow.push_back(std::make_unique<Connection>("127.0.0.2", port));
    slow.back()->Send("GET /ask HTTP/1.1\r\n");
  }
  std::erase_if(slow, [](const auto& connection) { return connection->ClosedWithin(milliseconds(300)) == ""; });
  ASSERT_EQ(slow.size(), 2U);

  // The server has threads enough for everyone else.
  const Connection other = From("127.0.0.3");
  other.Send(kRequest);
  EXPECT_THAT(other.ClosedWithin(milliseconds(1000)).value_or("no answer"), testing::EndsWith("answered"));

  // The two that are still sending, a line every tenth of a second, are cut off in their time all the same.
  const steady_clock::time_point start = steady_clock::now();
  for (int line = 0; !slow.empty() && steady_clock::now() - start < kToSend * 3; ++line) {
    std::erase_if(slow, [&](const auto& connection) {
      return !connection->Send("X-Line: " + std::to_string(line) + "\r\n") ||
             connection->ClosedWithin(milliseconds(100)).has_value();
    });
  }
  EXPECT_TRUE(slow.empty());

  // And then the client may connect again.
  const Connection again = From("127.0.0.2");
  again.Send(kRequest);
  EXPECT_THAT(again.ClosedWithin(milliseconds(1000)).value_or("no answer"), testing::EndsWith("answered"));
}

TEST_F(ServerConnections, AClientThatSendsNothingIsCutOff) {
  const Connection idle = From("127.0.0.2");
  EXPECT_EQ(idle.ClosedWithin(kToSend * 3), "");
}

}  // namespace
