#pragma once

#include <memory>
#include <set>

#include "engine/services/loaded_ad.h"

/// Stands in for the second ad service, which holds its ads itself: an interstitial on request, and always one video.
class SecondAds : public Object {
 public:
  static constexpr char kInterstitialUnit[] = "interstitial";
  static constexpr char kVideoUnit[] = "rewardedvideo";

  struct Error {
    int code;
    std::string description;
  };
  struct Reward {
    std::string name;
    int amount;
  };

  /// How later loads turn out; tests change it.
  static inline AdFault fault = AdFault::None;

  /// Makes that unit usable.
  void Init(const std::string& appKey, const std::string& unit);
  /// Coming back is a chance to fetch a video that is still missing.
  void OnApplicationPause(bool paused);

  void LoadInterstitial();
  bool IsInterstitialReady() const { return interstitial && interstitial->CanShow(); }
  void ShowInterstitial();

  bool IsRewardedVideoAvailable() const { return video && video->CanShow(); }
  void ShowRewardedVideo();

  struct {
    Event<> ready, showSucceeded, clicked, opened, closed;
    Event<const Error&> loadFailed, showFailed;
  } interstitialEvents;

  struct {
    Event<> opened, closed, started, ended;
    Event<bool> availabilityChanged;
    Event<const Reward&> rewarded, clicked;
    Event<const Error&> showFailed;
  } videoEvents;

 private:
  void HoldInterstitial();
  void LoadVideo();
  void HoldVideo();

  std::string appKey;
  std::set<std::string> units;
  std::unique_ptr<LoadedAd> interstitial;
  std::unique_ptr<LoadedAd> video;
  std::unique_ptr<LoadedAd> shownVideo;
};
