#pragma once

#include "engine/scene/routine.h"
#include "online/request/json_controller.h"

namespace QL {

/// A request that a routine waits for. If the routine is stopped the reply goes nowhere, so that it can never be taken
/// for the reply to a later request.
///
///     const Pending<bool> taken([&](auto keep) { return Takeover::CheckName(id, keep); });
///     co_await taken.Ended();
///     if (!taken.Reply()) ...
template <class T>
class Pending {
 public:
  /// `send` makes the request, with its argument as the success callback.
  explicit Pending(const std::function<JsonRequest(OnSuccess<T>)>& send)
      : request(send([kept = reply](const T& value) { *kept = value; })) {}

  Wait Ended() const {
    return Until([this] { return request.IsComplete(); });
  }
  /// Empty unless the request succeeded.
  const std::optional<T>& Reply() const { return *reply; }
  /// Why the server refused the request, in its own words; see `JsonRequest::ServerError`.
  const std::string& ServerError() const { return request.ServerError(); }
  /// See `JsonRequest::WasAnswered`.
  bool WasAnswered() const { return request.WasAnswered(); }

 private:
  std::shared_ptr<std::optional<T>> reply = std::make_shared<std::optional<T>>();
  JsonRequest request;
};

}  // namespace QL
