#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/uri.h"

/// One HTTP request, sent when it is made and abandoned when it is destroyed. Check `IsDone` once a frame.
class HttpRequest {
 public:
  /// A GET, or with a form a URL-encoded POST.
  explicit HttpRequest(const std::string& url, const std::optional<Form>& form = std::nullopt);
  ~HttpRequest();

  bool IsDone() const;
  /// The reply's body; empty until the request is done, and after an error.
  const std::string& Text() const;
  /// Why the request failed, which includes any HTTP status from 400 up; empty if it has not.
  const std::string& Error() const;
  /// Whether the server answered at all, with whatever status and body: a request that fails without this found no
  /// server (offline, refused, unknown, silent).
  bool IsAnswered() const;

 private:
  friend class Http;
  struct Transfer;
  std::unique_ptr<Transfer> transfer;
};

/// The network as a whole. It never blocks: requests move on only in `Poll`.
class Http {
 public:
  /// Called once a frame.
  static void Poll();
  /// Whether any request is in flight.
  static bool IsBusy();
  /// For tools that outrun real time: sleeps until a request can move on, at most `seconds`.
  static void Wait(double seconds);

  /// While offline, every request fails at once, without a socket.
  static void SetOffline(bool offline);
  static bool IsReachable();

  /// The base address (`--server`) that stands in for those of the settings assets; empty for none.
  static void SetServer(std::string url);
  static const std::string& Server();
};
