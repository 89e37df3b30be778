/*
 * Holds the second service's ads and turns their reports into that service's events. An
 * interstitial loads on request. A video loads when its unit is first initialised, after each
 * showing, and on resume if none is held.
 */
#include "engine/services/second_ads.h"

namespace {

constexpr int kLoadError = 1;
constexpr int kShowError = 2;
const SecondAds::Reward kReward{"Reward", 1};

}  // namespace

void SecondAds::Init(const std::string& key, const std::string& unit) {
  appKey = key;
  // `insert` tells whether the unit is new, so a repeated Init starts no second load.
  if (units.insert(unit).second && unit == kVideoUnit) LoadVideo();
}

void SecondAds::OnApplicationPause(bool paused) {
  if (!paused && !video && units.contains(kVideoUnit)) LoadVideo();
}

void SecondAds::LoadInterstitial() {
  HouseAds::AnswerLoad(fault, WhileAlive([this](const std::string& error) {
                         error.empty() ? HoldInterstitial() : interstitialEvents.loadFailed({kLoadError, error});
                       }));
}

void SecondAds::HoldInterstitial() {
  interstitial = std::make_unique<LoadedAd>(appKey, LoadedAd::Format::Interstitial, fault);
  interstitial->opened.Add([this] { interstitialEvents.opened(); });
  interstitial->clicked.Add([this] { interstitialEvents.clicked(); });
  interstitial->failedToOpen.Add([this](const std::string& why) { interstitialEvents.showFailed({kShowError, why}); });
  interstitial->closed.Add(*this, [this] {
    // A phone's game sleeps under an ad, and so hears only now that it was shown.
    interstitialEvents.showSucceeded();
    interstitialEvents.closed();
  });
  interstitialEvents.ready();
}

void SecondAds::ShowInterstitial() {
  // A used interstitial stays held until the next load replaces it, but its own Show then does
  // nothing.
  if (interstitial) interstitial->Show();
}

void SecondAds::LoadVideo() {
  HouseAds::AnswerLoad(fault, WhileAlive([this](const std::string& error) {
                         // The video is held before listeners hear `true`, so they can show it at
                         // once.
                         if (error.empty()) HoldVideo();
                         videoEvents.availabilityChanged(error.empty());
                       }));
}

void SecondAds::HoldVideo() {
  video = std::make_unique<LoadedAd>(appKey, LoadedAd::Format::Rewarded, fault);
  video->opened.Add([this] {
    videoEvents.opened();
    videoEvents.started();
  });
  video->clicked.Add([this] { videoEvents.clicked(kReward); });
  video->failedToOpen.Add([this](const std::string& why) { videoEvents.showFailed({kShowError, why}); });
  video->closed.Add(*this, [this] {
    videoEvents.ended();
    videoEvents.closed();
  });
}

void SecondAds::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) return;
  video->Show(WhileAlive([this] { videoEvents.rewarded(kReward); }));
  // The ad opens only after a delay, and destroying it would end its reports. It is therefore kept
  // here until the next showing, which leaves `video` free for the load below.
  shownVideo = std::move(video);
  videoEvents.availabilityChanged(false);
  LoadVideo();
}
