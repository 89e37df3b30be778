#include "online/request/json_controller.h"

#include "engine/core/log.h"
#include "engine/device/clock.h"
#include "engine/net/http.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "online/request/request_log.h"

namespace QL {
namespace {

/// Hosts the routines of all requests, so that they outlive the scene that sent them.
class JsonThread : public Component {
 public:
  static JsonThread& Get() {
    static Ref<JsonThread> host;
    if (!host) host = Scenes::PersistentRoot().AddChild("Json Thread").Add<JsonThread>();
    return *host;
  }
};

std::optional<Form> ToForm(const PostFields& fields) {
  if (fields.empty()) return std::nullopt;
  Form form;
  for (const PostField& field : fields) {
    for (const std::string& value : field.values) form.emplace_back(field.key, value);
  }
  return form;
}

bool IsJson(std::string_view text) { return text.starts_with('{') && text.ends_with('}'); }

}  // namespace

/// A request in flight: waits for its reply, judges it, logs it and calls back.
class JsonRequest::Connection {
 public:
  static Routine ConnectThread(std::shared_ptr<Connection> self) {
    const double deadline = Clock::Seconds() + DefaultTimeLimit;
    do {
      co_await NextFrame();
    } while (!self->http.IsDone() && Clock::Seconds() < deadline);
    self->Judge();
  }

  HttpRequest http;
  std::string requestLog;
  Parser parse;
  OnFailure failure;
  std::shared_ptr<JsonConnectionStatus> status;
  std::shared_ptr<std::string> serverError;
  std::shared_ptr<bool> answered;

 private:
  using enum JsonConnectionStatus;

  void Judge() {
    if (!http.IsDone()) return End(TimeOut, "TimeOut", failure);
    if (!IsJson(http.Text())) return End(JsonLack, "JsonLack", failure);
    std::string why;
    const std::optional<Parsed> reply = parse(http.Text(), why);
    if (!reply) Log::Error("Jsonのデシリアライズに失敗 : {}\n{}", why, ReplyToLog(http.Text()));
    if (!reply || !reply->envelope.eof || !reply->envelope.error.empty()) {
      if (reply) *serverError = reply->envelope.error;
      return End(Failure, "Failure", failure);
    }
    End(Success, "Success", reply->deliver);
  }

  /// The entry comes first, so that it is there even if the callback throws.
  void End(JsonConnectionStatus outcome, std::string_view name, const Action& callback) {
    *status = outcome;
    *answered = outcome != TimeOut && http.IsAnswered();
    const std::string reply = http.Error().empty() ? "text : " + ReplyToLog(http.Text()) : "erorr : " + http.Error();
    Log::Write(outcome == Success || outcome == TimeOut ? Log::Level::Info : Log::Level::Error,
               fmt::format("JsonController : {}\n{}\n{}", name, requestLog, reply));
    if (callback) callback();
  }
};

JsonRequest::JsonRequest(const std::string& url, Parser parse, OnFailure failure, const PostFields& fields) {
  // A caller's mistake, which no reply could mend: it is only logged, and the request never ends.
  if (url.empty()) {
    Log::Error("urlが設定されていません。");
    return;
  }
  const std::shared_ptr<Connection> connection(new Connection{HttpRequest(url, ToForm(fields)),
                                                              RequestToLog(url, fields), std::move(parse),
                                                              std::move(failure), status, serverError, answered});
  JsonThread::Get().StartRoutine(Connection::ConnectThread(connection));
}

}  // namespace QL
