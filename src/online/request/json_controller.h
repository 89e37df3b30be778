#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "online/request/json_base.h"
#include "online/request/post_field.h"

namespace QL {

enum class JsonConnectionStatus { Connecting, Success, Failure, JsonLack, TimeOut };

/// All of a request that does not depend on the type of its reply.
class JsonRequest {
 public:
  static constexpr float DefaultTimeLimit = 30;

  bool IsComplete() const { return CurrentStatus() != JsonConnectionStatus::Connecting; }
  JsonConnectionStatus CurrentStatus() const { return *status; }
  /// The `error` of a reply that refused the request, and empty for any other end. It is the server's wording: match
  /// it against what you know, and never show it as it stands.
  const std::string& ServerError() const { return *serverError; }
  /// Whether a request that failed had an answer, which the game could not read or which refused it; otherwise no
  /// server answered in time. The player is told one or the other.
  bool WasAnswered() const { return *answered; }

 protected:
  /// A reply that has been read: its envelope, and the call that hands the whole record to the caller.
  struct Parsed {
    JsonBase envelope;
    std::function<void()> deliver;
  };
  /// Empty for a reply that cannot be read, and then says why in `why`.
  using Parser = std::function<std::optional<Parsed>(std::string_view, std::string& why)>;

  JsonRequest(const std::string& url, Parser parse, OnFailure failure, const PostFields& fields);

 private:
  class Connection;
  std::shared_ptr<JsonConnectionStatus> status = std::make_shared<JsonConnectionStatus>();
  std::shared_ptr<std::string> serverError = std::make_shared<std::string>();
  std::shared_ptr<bool> answered = std::make_shared<bool>(false);
};

/// One request to the server, sent when it is made. It runs to its end, across scenes, whether or not it is kept.
/// It succeeds when the reply reads as a `Reply` whose `eof` is true and whose `error` is empty.
/// With an empty address nothing is sent, nothing is called back and the request stays `Connecting`.
template <class Reply>
class JsonController : public JsonRequest {
 public:
  JsonController(const std::string& url, OnSuccess<Reply> success, OnFailure failure, const PostFields& fields = {})
      : JsonRequest(url, std::bind_front(Parse, std::move(success)), std::move(failure), fields) {}

 private:
  static std::optional<Parsed> Parse(const OnSuccess<Reply>& success, std::string_view text, std::string& why) {
    const std::optional<Reply> reply = JsonReader::Parse<Reply>(text, &why);
    if (!reply) return std::nullopt;
    return Parsed{*reply, [success, reply] {
                    if (success) success(*reply);
                  }};
  }
};

}  // namespace QL
