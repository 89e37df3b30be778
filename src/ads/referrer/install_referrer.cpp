/*
 * Asks the referrer plugin where the installation came from, keeps the answer in preferences and
 * sends it to the server. Initialize asks through a receiver node made for this one question, and
 * the answer comes back to that node as a message. StoreAnswer takes the message apart into the
 * preferences, and Register builds its request from those, so storing has to come first. An answer
 * that cannot be read is logged and not sent.
 */
#include "ads/referrer/install_referrer.h"

#include <charconv>

#include "ads/referrer/http_utility.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/services/referrer_plugin.h"
#include "online/request/json_controller.h"
#include "online/request/url.h"

namespace QL {
namespace {

using AnswerHandler = std::function<void(const std::string&)>;

/// Waits for the plugin's one answer, passes it on, and goes.
class InstallReferrerReceiver : public MessageReceiver {
 public:
  static constexpr char kMethod[] = "OnReceive";

  static void Create(const std::string& name, AnswerHandler result) {
    Scenes::PersistentRoot().AddChild(name).Add<InstallReferrerReceiver>()._onReceive = std::move(result);
  }

  void Receive(const std::string& method, const std::string& message) override {
    if (method != kMethod || !_onReceive) return;
    GetNode().Destroy();
    // The handler is emptied before it runs, so a second message finds none and is ignored.
    std::exchange(_onReceive, nullptr)(message);
  }

 private:
  AnswerHandler _onReceive;
};

void GetReferrer(AnswerHandler result) {
  // The fresh GUID keeps this receiver's name apart from others. The receiver is created before
  // the plugin is asked, so that it is there however soon the answer comes.
  const std::string name = "InstallReferrerReceiver_" + Device::NewGuid();
  InstallReferrerReceiver::Create(name, std::move(result));
  try {
    ReferrerPlugin::getReferrer(name, InstallReferrerReceiver::kMethod);
  } catch (const std::exception& error) {
    Log::Info("QL.InstallReferrer.GetReferrer : {}", error.what());
  }
}

// Takes a field only if the whole of it, once trimmed, is a signed 64-bit number: " 120 " is
// stored as "120", while "", "12x" or a number out of range gives false and leaves the preference
// as it was.
bool StoreTimestamp(const Pref<std::string>& pref, std::string_view field) {
  field = Trim(field);
  const char* last = field.data() + field.size();
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(field.data(), last, value);
  if (error != std::errc() || end != last) return false;
  pref = std::to_string(value);
  return true;
}

void StoreQuery(std::string_view referrer) {
  const NameValueCollection entries = HttpUtility::ParseQueryString(referrer);
  // A missing name compares below every text, so missing and empty names both fail the test: "a=1"
  // is kept, but a bare "abc" stores an empty query.
  const bool named = std::ranges::any_of(entries, [](const QueryEntry& entry) { return entry.name > ""; });
  InstallReferrer::Query = named ? HttpUtility::ToQueryString(entries) : "";
}

/// False at the first field that cannot be read. A referrer may hold commas, so the fields count from the end.
bool StoreAnswer(const std::string& message) {
  const std::vector<std::string_view> fields = Split(message, ",");
  if (fields.size() < 3) return false;
  const std::string_view click = fields[fields.size() - 2];
  // The fields point into the message, so the referrer is whatever precedes the comma before the
  // click: "a=1,2,100,200" gives "a=1,2", click 100 and begin 200.
  const std::string referrer(message.data(), click.data() - 1);
  InstallReferrer::Referrer = referrer;
  if (!StoreTimestamp(InstallReferrer::Click, click)) return false;
  if (!StoreTimestamp(InstallReferrer::Begin, fields.back())) return false;
  if (!referrer.empty()) StoreQuery(referrer);
  return true;
}

void Register(const std::string& userId) {
  if (userId.empty()) return;
  const auto succeeded = [](const JsonBase&) {
    InstallReferrer::IsRegistered = 1;
    Log::Info("リファラ登録成功");
  };
  JsonController<JsonBase>(Url::InstallReferrer("Register"), succeeded, [] { Log::Error("通信失敗"); },
                           {{"generate_id", userId},
                            {"referrer", InstallReferrer::Referrer.Get()},
                            {"click", InstallReferrer::Click.Get()},
                            {"begin", InstallReferrer::Begin.Get()}});
}

}  // namespace

void InstallReferrer::Initialize(const std::string& generate_id) {
  if (IsRegistered == 1 || !Http::IsReachable()) return;
  IsRegistered = 1;
  // The id is captured by value, since the answer may come after the caller's string is gone.
  GetReferrer([generate_id](const std::string& message) {
    if (!StoreAnswer(message)) return Log::Error("QL.InstallReferrer : the answer cannot be read: {}", message);
    Register(generate_id);
  });
}

}  // namespace QL
