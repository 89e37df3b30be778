/*
 * Takes the app through boot and then stays alive across scenes. Awake settles the user id and
 * opens the next scene, Start initializes the ad library, and Update waits for the ad adapters and
 * for analytics, with a flag for each so that its step runs once. The services that need the user
 * id start at once for a known id, and otherwise from the registration's reply.
 */
#include "shell/boot/main_manager.h"

#include "ads/list/ad_manager.h"
#include "ads/placements/ad_banner.h"
#include "ads/placements/ad_reward.h"
#include "ads/referrer/install_referrer.h"
#include "data/save_data.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/services/analytics_service.h"
#include "engine/services/mobile_ads.h"
#include "online/clients/user.h"
#include "shell/boot/continuous_measurement.h"
#include "shell/navigation/scene_name.h"

namespace {

// These indices follow the order of SceneName: 0 is ATT, 1 is Main and 2 is Title.
constexpr int kFirstScene = 0;
constexpr int kTitleScene = 2;

/// The placements start once this many ad adapters are ready, or after this many seconds without them.
constexpr int kEnoughAdapters = 3;
constexpr float kAdapterWait = 3;

/// Where an older version kept the user id.
const Pref<std::string> OldGenerateId("QL.User.UserManager.GenerateIdKey");

}  // namespace

int MainManager::nextSceneNumber = kTitleScene;

void MainManager::RuntimeInitializeOnLoadMethod() {
  // Scenes 0 and 1 belong to the boot itself. A run that begins in scene 3 notes the 3, restarts
  // at 0, and gets back to 3 through the load at the end of Awake.
  if (Scenes::ActiveIndex() < kTitleScene) return;
  nextSceneNumber = Scenes::ActiveIndex();
  Scenes::Load(kFirstScene);
}

void MainManager::Awake() {
  Instance = this;
  GetNode().Persist();
  // The old id is taken over only while the current one is empty. This has to come before
  // UserCheck, which would otherwise register the player as a new user.
  if (OldGenerateId != "" && SaveData::GenerateId == "") SaveData::GenerateId = OldGenerateId;
  UserCheck();
  QL::Ad::AdManager::Initialize();
  // Added before the load below, so that the listener is in place for the first scene too.
  Scenes::loaded.Add(*this, [this](const std::string&) { OnSceneLoaded(); });
  Scenes::Load(nextSceneNumber);
}

void MainManager::Start() {
  MobileAds::Initialize(WhileAlive([this](const std::vector<MobileAds::Adapter>& adapters) {
    for (const auto& [name, ready] : adapters) {
      // The total is what StartAdsWhenReady compares with kEnoughAdapters.
      adInitCount += ready;
      Log::Info("Adapter: {} {}", name, ready ? "is initialized." : "not ready.");
    }
  }));
}

void MainManager::Update() {
  StartAdsWhenReady();
  CheckContinuousMeasurement();
}

void MainManager::StartAdsWhenReady() {
  if (adInitialize) return;
  adInitTimer += Time::Delta();
  // Waits only while both are short. With two adapters ready, the placements still start once the
  // timer reaches 3 seconds.
  if (adInitCount < kEnoughAdapters && adInitTimer < kAdapterWait) return;
  adInitialize = true;
  banner->Initialize();
  reward->Initialize();
  // The player may have reached a two-player scene before the banner was initialized, so the rule
  // of OnSceneLoaded is applied once more.
  if (AdBanner::IsTwoPlayerScene()) banner->Close();
}

void MainManager::OnSceneLoaded() {
  Store::Save();  // Whatever the last scene changed, while the fade hides the time that writing takes.
  // Main is still part of the boot, so the banner is left alone there.
  if (Scenes::ActiveName() == NameOf(SceneName::Main)) return;
  AdBanner::IsTwoPlayerScene() ? banner->Close() : banner->Show();
  Log::Info("OnSceneLoaded");
}

void MainManager::UserCheck(Action checkEndAction) {
  if (SaveData::GenerateId == "") {
    // The id is known only from the reply, so the services start inside it.
    QL::User::Register(WhileAlive([this, checkEndAction](const QL::UserJson& reply) {
      StartServices(reply.user.generateId);
      Log::Info("【GenerateID】 {}", reply.user.generateId);
      if (checkEndAction) checkEndAction();
    }));
    return;
  }
  Log::Info("【GenerateID】 {}", SaveData::GenerateId.Get());
  // The services below do not wait for this login: the id is already stored, and a failed login
  // changes only the log and the callback.
  QL::User::Login(
      [](const QL::UserJson&) { Log::Info("【ユーザーログイン】 成功"); },
      [checkEndAction] {
        Log::Info("【ユーザーログイン】 失敗 : サーバーの状態と、userテーブルに該当のIDがあるかを確認してください");
        if (checkEndAction) checkEndAction();
      });
  StartServices(SaveData::GenerateId);
}

void MainManager::StartServices(const std::string& userId) {
  QL::InstallReferrer::Initialize(userId);
  InitializeAnalytics(userId);
}

void MainManager::InitializeAnalytics(const std::string& userId) {
  AnalyticsService::Get().CheckDependencies(WhileAlive([this, userId](AnalyticsService::Status status) {
    // Any other status leaves isAnalyticsInitialized as it was, and with it false the measurement
    // check is held back.
    if (status != AnalyticsService::Status::Available) {
      Log::Error("Analytics did not start: Unavailable");
      return;
    }
    AnalyticsService& analytics = AnalyticsService::Get();
    analytics.collectionEnabled = true;
    analytics.userProperties[AnalyticsService::kSignUpMethodProperty] = "Google";
    analytics.userId = userId;
    analytics.LogEvent(AnalyticsService::kLoginEvent);
    // Set last, so that Update measures only after collection and the user id are in place.
    isAnalyticsInitialized = true;
  }));
}

void MainManager::CheckContinuousMeasurement() {
  if (!isAnalyticsInitialized || isMeasurementFinished) return;
  // Set before the check and whatever its result, so a run measures once. A run that stays open
  // into the window is not checked again.
  isMeasurementFinished = true;
  ContinuousMeasurement(8, 24, "Login_8_24").Measure();
  Log::Info("ContinuousMeasurement Check End");
}
