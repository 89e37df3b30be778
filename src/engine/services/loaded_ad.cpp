/*
 * Shows a loaded ad once and turns what happens to it into events. Show queues Open, which builds
 * the ad from the game's look or reports why it cannot. When that ad goes, ReportEnd passes on the
 * reward and the close.
 */
#include "engine/services/loaded_ad.h"

#include "engine/runtime.h"

void ServedAd::RecordImpression() const {
  impression();
  paid(0, "USD");
}

void LoadedAd::Show(Action onReward) {
  // Set before anything can fail, so an ad that fails to open is used up too.
  if (std::exchange(used, true)) return;
  reward = std::move(onReward);
  HouseAds::Later(WhileAlive([this] { Open(); }));
}

void LoadedAd::Open() {
  const bool isVideo = format == Format::Rewarded;
  const Template<FullScreenAd>& look = isVideo ? HouseAds::video : HouseAds::card;
  if (fault == AdFault::FailsToOpen || !look) return failedToOpen("The ad cannot be shown");
  if (Runtime::IsCovered()) return failedToOpen("Another ad is showing");

  FullScreenAd& ad = look(HouseAds::Root());
  ad.isVideo = isVideo;
  ad.onClick = WhileAlive([this] { clicked(); });
  ad.onGone = WhileAlive([this](bool watched) { ReportEnd(watched); });
  RecordImpression();
  opened();
}

void LoadedAd::ReportEnd(bool watched) {
  // Both are held apart from this ad, which its owner may destroy as soon as it hears of the close.
  const Action grant = watched && reward ? reward : [] {};
  const Action close = closed;

  // The reward normally comes before the close; this fault delays it so that it comes after.
  if (fault == AdFault::RewardAfterClose) {
    HouseAds::Later(grant);
  } else {
    grant();
  }
  if (fault == AdFault::RewardBeforeClose) {
    HouseAds::Later(close);
  } else if (fault != AdFault::NeverCloses) {
    close();
  }
}
