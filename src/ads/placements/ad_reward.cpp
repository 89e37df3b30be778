#include "ads/placements/ad_reward.h"

#include "ads/placements/second_service_bridge.h"
#include "data/server_save.h"
#include "engine/core/log.h"

using QL::Ad::AdStatus;

namespace {

constexpr float kFirstLoadDelay = 1;
constexpr float kLoadLimit = 15;
/// What a video that loads near the limit, or after it, is still given to open.
constexpr float kOpenLimit = 2;

}  // namespace

void AdReward::Initialize() {
  Instance = this;
  StartRoutine(FirstLoad());
}

Routine AdReward::FirstLoad() {
  co_await Seconds(kFirstLoadDelay);
  // A quick player's video must not be loaded over.
  if (!ServerSave::IsUseIronSourceReward && !playing) Load();
}

void AdReward::RewardStart(Action rewardAction, Action startAction, Action closeAction) {
  if (!Instance) return Log::Error("AdReward ロード失敗: the ads have not started yet");
  AdReward& self = *Instance;
  self.adRewardAction = std::move(rewardAction);
  self.adStartAction = std::move(startAction);
  self.adCloseAction = std::move(closeAction);
  self.showStart = true;
  if (IronSourceManager::Instance) {
    IronSourceManager::Instance->rewardAction = self.WhileAlive([&self] { self.OnAdRewarded(); });
  }
  self.wait.Begin(kLoadLimit);
  self.Load();
}

void AdReward::Load() {
  const QL::Ad::AdViewBase* view = ServerSave::IsUseIronSourceReward ? nullptr : adLauncher->CurrenrtAdView();
  if (!view || (view->AdStatus() != AdStatus::Loading && view->AdStatus() != AdStatus::Loaded)) Preload();
}

void AdReward::Preload() {
  if (!ServerSave::IsUseIronSourceReward) {
    adLauncher->LoadAd();
  } else if (IronSourceManager::Instance) {
    IronSourceManager::Instance->useVideo = true;
  }
}

bool AdReward::IsVideoReady() const {
  if (!ServerSave::IsUseIronSourceReward) return adLoaded;
  return IronSourceManager::Instance && IronSourceManager::Instance->HasVideo();
}

void AdReward::Update() {
  if (showStart && IsVideoReady()) Show();
  if (std::exchange(adFailed, false)) AdWait::Release();
  if (std::exchange(adClosed, false)) Close();
  if (std::exchange(adRewarded, false)) {
    RunOnce(adRewardAction);
    AdWait::Release();
  }
  // The limit is kept in game time, so it holds while the game is paused. A video that never opened, or never said
  // that it closed, has muted the game all the same.
  if (wait.RunsOut(Time::Delta()) && playing) Close();
}

void AdReward::Show() {
  showStart = adLoaded = false;
  playing = true;
  wait.Extend(kOpenLimit);
  RunOnce(adStartAction);
  ServerSave::IsUseIronSourceReward ? IronSourceManager::Instance->ShowRewardedVideo() : adLauncher->ShowAd();
}

void AdReward::Close() {
  playing = false;
  AdWait::Release();
  Preload();
  RunOnce(adCloseAction);
}
