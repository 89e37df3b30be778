/*
 * Turns a screen name or an event into one request address, sends it and logs the outcome.
 * `LogScreen` and `LogEvent` both go through `Send`, which loads the settings on first use, builds
 * the address and starts a routine on a node under the persistent root. The settings are shared by
 * everything here and must be loaded before `HitAddress` reads them.
 */
#include "ads/analytics/hit_sender.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/net/http.h"
#include "engine/net/json_reader.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/store/pref.h"
#include "online/request/request_log.h"
#include "shell/boot/android_api_level.h"

namespace QL {
namespace {

struct Environment {
  std::string android;

  void Read(const JsonReader& json) { json.Field("android", android); }
};

struct Settings {
  std::string host;
  Environment trackingId;

  void Read(const JsonReader& json) {
    json.Field("_host", host);
    json.Field("_trackingId", trackingId);
  }
};

std::optional<Settings> settings;

/// Hosts the requests, so that they outlast their scene.
class GoogleAnalyticsThread : public Component {
 public:
  static GoogleAnalyticsThread& Instance() {
    static Ref<GoogleAnalyticsThread> instance;
    if (!instance)
      instance = Scenes::PersistentRoot().AddChild("___GoogleAnalyticsThread").Add<GoogleAnalyticsThread>();
    return *instance;
  }
};

/// A line of "key:value" for each pair.
std::string Joint(const Form& pairs) {
  std::string text;
  for (const auto& [key, value] : pairs) text += fmt::format("{}:{}\n", key, value);
  return text;
}

// Takes its strings by value, since a coroutine keeps its parameters while it is suspended; a
// reference or a view into the text that `Send` builds would dangle after the first wait.
Routine Thread(std::string url, std::string subject) {
  const HttpRequest request(url);
  co_await Until([&] { return request.IsDone(); });
  Form outcome = {{"url", url}, {"www.text", ReplyToLog(request.Text())}};
  const bool failed = !request.Error().empty();
  if (failed) outcome.emplace_back("www.error", request.Error());
  Log::Write(failed ? Log::Level::Error : Log::Level::Info, Joint(outcome) + subject);
}

// `type` goes in unescaped, so it must be plain URL text, as the two literals passed here are.
// Building the first address also makes the client id.
std::string HitAddress(std::string_view type, const Form& fields) {
  return fmt::format(
      "{}://{}/collect?v=1&ul={}&t={}&sr={}x{}&an={}&a=448166238&tid={}&aid={}&cid={}&_u=.sB&av={}"
      "&_v=ma1b3&qt=2500&z=185&{}",
      AndroidApiLevel::IsOlder() ? "http" : "https", settings->host, Uri::Escape(Device::SystemLanguage()), type,
      Screen::Width(), Screen::Height(), Uri::Escape(Device::ProductName()), settings->trackingId.android,
      Device::PackageId(), Uri::Escape(GoogleAnalytics::DeviceUniqueIdentifier()), Device::AppVersion(),
      Uri::Encode(fields));
}

/// `fields` end the address, and `subject` the log entry.
void Send(std::string_view type, const Form& fields, const Form& subject) {
  if (!settings) GoogleAnalytics::LoadSettings(Assets::Read("settings/GoogleAnalytics.json"));
  // Leaving before the address is built means that, without a host, no client id is made and no
  // node is added.
  if (settings->host.empty()) return;
  GoogleAnalyticsThread::Instance().StartRoutine(Thread(HitAddress(type, fields), Joint(subject)));
}

}  // namespace

void GoogleAnalytics::LogScreen(const std::string& screenName) {
  Send("appview", {{"cd", screenName}}, {{"title", screenName}});
}

void GoogleAnalytics::LogEvent(const std::string& eventName, const std::string& description) {
  Send("event", {{"ec", eventName}, {"ea", description}}, {{"eventName", eventName}, {"description", description}});
}

std::string GoogleAnalytics::DeviceUniqueIdentifier() {
  const Pref<std::string> clientId(DeviceUniqueIdentifierKey);
  if (clientId == "") {
    // Random, so that it says nothing of the machine.
    clientId = Device::NewGuid();
    // Later runs must find the same id, or each would count as a new client.
    Store::Save();
  }
  return clientId;
}

// A failed parse empties `settings` before the throw, so a later `Send` would try the asset again.
void GoogleAnalytics::LoadSettings(std::string_view json) {
  settings = JsonReader::Parse<Settings>(json);
  if (!settings) throw FatalError("the asset settings/GoogleAnalytics.json cannot be read");
}

}  // namespace QL
