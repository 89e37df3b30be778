#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/listener.h"
#include "server/passwords.h"

class Api;

/// The real local server on a free loopback port, with the game pointed at it. Any path can be made to misbehave.
class TestServer {
 public:
  /// The limits on guessing passwords are the server's own unless a test gives others.
  explicit TestServer(GuessLimits limits = {});
  ~TestServer();

  const std::string& Url() const;
  /// The server's date and time, which stands still. It starts at 2026-01-15 09:00:00.
  void SetDateTime(const std::string& text);
  /// Replaces one list of the content file, such as "generalList", with this JSON.
  void SetContent(const std::string& list, const std::string& json);

  /// From now on `path` is answered with this in place of the real reply.
  void Script(const std::string& path, const std::string& body, int status = 200);
  /// From now on `path` is answered with a redirect to `location`.
  void Redirect(const std::string& path, const std::string& location);
  /// From now on the reply to `path` is a body that never ends.
  void Flood(const std::string& path);
  /// From now on the reply to `path` is kept back until `Restore`.
  void Hold(const std::string& path);
  /// Lets `path` behave again.
  void Restore(const std::string& path);

  /// Every request so far, or those to one path, in order of arrival.
  std::vector<Request> Requests(const std::string& path = {}) const;
  /// For a look at its database, while no request is in flight.
  Api& GetApi();

 private:
  struct State;
  std::unique_ptr<State> state;
};

/// Runs frames, giving the network real time, until every request has ended and called back.
void FinishRequests();
