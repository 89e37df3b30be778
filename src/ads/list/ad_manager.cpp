/*
 * Fetches the ad list, falls back to older or built-in rows when the reply gives none, and draws
 * the row that serves a spot. `Initialize` loads the settings, seeds the draws and starts two
 * independent routines on one persistent node: one for the list, one that registers the
 * advertising id. The list routine publishes its result through `AdView`, `AdStatus` and
 * `OnLoaded`, and `Judge` works on that list.
 */
#include "ads/list/ad_manager.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/net/http.h"
#include "engine/net/json_reader.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/services/advertising_id.h"
#include "engine/store/pref.h"
#include "online/request/request_log.h"
#include "shell/boot/android_api_level.h"

namespace QL::Ad {
namespace {

const Pref<std::string> LastData(AdManager::LastDataKey);
const Pref<int> InsertAdvertisingId("QL.User.InsertAdvertisingId");

struct Environment {
  std::string android, androidOld;

  void Read(const JsonReader& json) {
    json.Field("_android", android);
    json.Field("_androidOld", androidOld);
  }
  // A server set in `Http` wins over both addresses from the settings.
  const std::string& Url() const {
    if (!Http::Server().empty()) return Http::Server();
    return AndroidApiLevel::IsOlder() ? androidOld : android;
  }
};

struct Settings {
  Environment url;
  bool useLastData = true;
  std::vector<AdParameter> useDefaultData;

  void Read(const JsonReader& json) {
    json.Field("_url", url);
    json.Field("_useLastData", useLastData);
    json.Field("_useDefaultData", useDefaultData);
  }
};

/// Hosts the library's routines for the whole run.
class AdThread : public Component {};

std::optional<Settings> settings;
Ref<AdThread> thread;
/// Apart from the game's source, so that the timing of an ad never changes a match.
RandomSource draws;

bool HasRows(const std::optional<AdInformation>& list) { return list && !list->adList.empty(); }

std::optional<AdInformation> ReadReply(const std::string& url, const HttpRequest& request) {
  if (!request.Error().empty()) {
    Log::Error("AdManager Url : {}\n{}", url, request.Error());
    return std::nullopt;
  }
  Log::Info("AdManager Url : {}\n{}", url, ReplyToLog(request.Text()));
  std::string why;
  std::optional<AdInformation> list = JsonReader::Parse<AdInformation>(request.Text(), &why);
  if (!list) Log::Error("AdManager : {}", why);
  for (const AdParameter& row : list ? list->adList : std::vector<AdParameter>{}) {
    if (row.malformed) Log::Warn("AdManager : ignoring a row, since {}", row.fault);
  }
  // Only a reply that parses replaces the saved one, so a failed request or a garbled reply leaves
  // the last list for `WithFallbacks`.
  if (list) {
    LastData = request.Text();
    Store::Save();
  }
  return list;
}

// Each fallback is tried only while there are no rows yet. If none has rows either, a reply with
// an empty list stays a list: the status becomes `Loaded`, and `Judge` finds no row.
std::optional<AdInformation> WithFallbacks(std::optional<AdInformation> list) {
  if (!HasRows(list) && settings->useLastData && LastData != "") {
    list = JsonReader::Parse<AdInformation>(LastData.Get());
  }
  if (!HasRows(list) && !settings->useDefaultData.empty()) list = AdInformation{settings->useDefaultData};
  return list;
}

Routine GetAdListThread(std::string url) {
  const HttpRequest request(url);
  co_await Until([&] { return request.IsDone(); });
  // The list and the status are set before the event is raised, so that a handler which draws a
  // row at once finds the new list.
  AdManager::AdView = WithFallbacks(ReadReply(url, request));
  AdManager::AdStatus = AdManager::AdView ? AdStatus::Loaded : AdStatus::FailedToLoad;
  AdManager::OnLoaded(AdManager::AdView);
}

Routine InsertAdvertisingIdThread(std::string url, std::string id) {
  const std::string entry = fmt::format("AdManager Url : {}\nAdManager advertisingId : {}", url, id);
  if (id.empty() || InsertAdvertisingId == 1) {
    Log::Info("{}\n{} : {}", entry, InsertAdvertisingId.Key(), InsertAdvertisingId.Get());
    co_return;
  }
  const HttpRequest request(url, Form{{"advertisingId", id}});
  co_await Until([&] { return request.IsDone(); });
  if (!request.Error().empty()) {
    Log::Info("{}\nError : {}", entry, request.Error());
    co_return;
  }
  // Set only after a success, so a failed registration is tried again in the next run, while a
  // successful one is not repeated.
  InsertAdvertisingId = 1;
  Store::Save();
  Log::Info("{}\nSuccess", entry);
}

}  // namespace

void AdManager::LoadSettings(std::string_view json) {
  settings = JsonReader::Parse<Settings>(json);
  if (!settings) throw FatalError("the asset settings/Ad/AdManager.json cannot be read");
}

void AdManager::Initialize() {
  if (thread) return;
  if (!settings) LoadSettings(Assets::Read("settings/Ad/AdManager.json"));
  // The seed comes from a temporary copy of the game's source, so the source itself does not move
  // on.
  draws = RandomSource(RandomSource(Random::source).Next());
  thread = Scenes::PersistentRoot().AddChild("Ad Thread").Add<AdThread>();
  const std::string& base = settings->url.Url();
  thread->StartRoutine(GetAdListThread(base + "/Ad/GetAdList"));
  thread->StartRoutine(InsertAdvertisingIdThread(base + "/Ad/InsertAdvertisingId", AdvertisingId::Value()));
}

// Returns a pointer into `adInfomation`, which is valid only as long as that list is neither
// changed nor destroyed.
const AdParameter* AdManager::Judge(int spot, const AdInformation& adInfomation) {
  float remaining = 100;
  for (const AdParameter& row : adInfomation.adList) {
    if (row.malformed || !row.active || row.spot != spot || !row.JudgeLanguage()) continue;
    const auto percent = static_cast<float>(row.percent);
    // Scaling by what is left gives each row its own share. With rows of 30 and 50, the first is
    // taken at 30 of 100; otherwise 70 remain, and the second is taken at 50 of 70, which is 50 in
    // 100 overall. The last 20 give no row. Skipped rows use up nothing.
    if (draws.Value() * remaining <= percent) return &row;
    remaining -= percent;
  }
  return nullptr;
}

}  // namespace QL::Ad
