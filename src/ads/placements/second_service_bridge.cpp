/*
 * Drives the second ad service: starts its two units, logs its events and relays their results to
 * the placements. Interstitials are set up in `Start`, videos only once `useVideo` is set. A shown
 * interstitial answers through `showAction`, a video through `rewardAction` and
 * `AdReward::OnAdClosed`, all from `Update`.
 */
#include "ads/placements/second_service_bridge.h"

#include "ads/placements/ad_reward.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/services/advertising_id.h"

namespace {

void Note(std::string_view what) { Log::Info("Second ad service: {}", what); }

// The handler keeps only a view, so `what` must outlive the service's events, as a string literal
// does.
Action Noting(std::string_view what) {
  return [what] { Note(what); };
}

auto NotingError(std::string_view what) {
  return [what](const SecondAds::Error& error) { Note(fmt::format("{}: {} {}", what, error.code, error.description)); };
}

}  // namespace

void IronSourceManager::Awake() {
  if (Instance) {
    SetEnabled(false);
    return GetNode().Destroy();
  }
  Instance = this;
}

void IronSourceManager::Start() {
  Note(fmt::format("starting on {} with advertiser id {}", Device::OperatingSystem(), AdvertisingId::Value()));
  service.Init(appKeyAndroid, SecondAds::kInterstitialUnit);

  auto& events = service.interstitialEvents;
  events.ready.Add(Noting("interstitial ready"));
  events.loadFailed.Add(NotingError("interstitial failed to load"));
  events.showSucceeded.Add(Noting("interstitial shown"));
  events.showFailed.Add(NotingError("interstitial failed to show"));
  events.clicked.Add(Noting("interstitial clicked"));
  events.opened.Add(Noting("interstitial opened"));
  events.closed.Add(Noting("interstitial closed"));

  // The answer is whether the ad appeared; its closing is only logged.
  events.showSucceeded.Add([this] { PlayShowAction(true); });
  events.showFailed.Add([this](const auto&) { PlayShowAction(false); });
}

void IronSourceManager::StartVideoUnit() {
  // Set first, so that `RelayVideo` gets here once and no handler is added twice.
  initVideo = true;
  Note("starting videos");
  service.Init(appKeyAndroid, SecondAds::kVideoUnit);

  auto& events = service.videoEvents;
  events.opened.Add(Noting("video opened"));
  events.closed.Add(Noting("video closed"));
  events.started.Add(Noting("video started"));
  events.ended.Add(Noting("video ended"));
  events.showFailed.Add(NotingError("video failed to show"));
  events.availabilityChanged.Add([](bool available) { Note(fmt::format("video available: {}", available)); });
  events.clicked.Add([](const SecondAds::Reward& reward) { Note("video clicked: " + reward.name); });

  events.closed.Add([this] { playCloseAction = true; });
  events.rewarded.Add([this](const SecondAds::Reward& reward) {
    playRewardAction = true;
    Note(fmt::format("video rewarded: {} {}", reward.amount, reward.name));
  });
}

void IronSourceManager::Update() {
  if (useVideo) RelayVideo();
  if (showAction) RelayShowResult();
}

void IronSourceManager::RelayVideo() {
  if (!initVideo) StartVideoUnit();
  // The action is tested first, so a reward that comes while none is set stays pending. A close,
  // below, is dropped if there is no `AdReward`.
  if (rewardAction && std::exchange(playRewardAction, false)) RunOnce(rewardAction);
  if (std::exchange(playCloseAction, false) && AdReward::Instance) AdReward::Instance->OnAdClosed();
}

void IronSourceManager::RelayShowResult() {
  if (std::exchange(playShowAction, false)) {
    Note(fmt::format("interstitial result: {}", showSuccess));
    // Emptied before the call, so the action may itself start another show without having its new
    // action wiped.
    std::exchange(showAction, nullptr)(showSuccess);
  } else if (showTime > 0) {
    showTime = std::max(showTime - Time::Delta(), 0.f);
    if (showTime > 0) return;
    Note("interstitial gave no answer");
    // Only sets the flag, so the action hears of the failure in the next update. With steps of
    // 0.5, a limit of 2 runs out in the fourth update and the fifth runs the action.
    PlayShowAction(false);
  }
}

void IronSourceManager::PlayShowAction(bool success) {
  playShowAction = true;
  showSuccess = success;
}

void IronSourceManager::LoadInterstitial() {
  Note("loading an interstitial");
  service.LoadInterstitial();
}

void IronSourceManager::ShowInterstitial(std::function<void(bool)> action) {
  showAction = std::move(action);
  playShowAction = false;  // A result that came too late for the last show is not this one's.
  Note(HasInterstitial() ? "showing an interstitial" : "no interstitial is ready");
  // With no ad ready the action is still answered, with false, in a later update and never from
  // inside this call.
  if (!HasInterstitial()) return PlayShowAction(false);
  service.ShowInterstitial();
  showTime = ShowTimer;
}

// The outcome comes back through the `closed` and `rewarded` handlers. A failure to show is only
// logged, which leaves it to the time limit in `AdReward` to end the wait.
void IronSourceManager::ShowRewardedVideo() {
  Note(HasVideo() ? "showing a video" : "no video is available");
  service.ShowRewardedVideo();
}

void IronSourceManager::OnApplicationPause(bool paused) {
  Note(fmt::format("paused: {}", paused));
  service.OnApplicationPause(paused);
}
