#pragma once

#include "engine/services/second_ads.h"

/// The bridge to the second ad service, which the server can send interstitials and videos to. The service's events
/// only set flags; the placements' handlers run in the next update. It lives for the whole run.
class IronSourceManager : public Component {
 public:
  /// How long an interstitial's result is waited for, in game time.
  static constexpr float ShowTimer = 2;
  static inline Ref<IronSourceManager> Instance;

  std::string appKeyAndroid;
  /// Runs once, when a video has earned its reward.
  Action rewardAction;
  /// Starts the video unit, the first time that it is set.
  bool useVideo = false;

  void LoadInterstitial();
  bool HasInterstitial() const { return service.IsInterstitialReady(); }
  /// `action` is told later whether the ad was shown.
  void ShowInterstitial(std::function<void(bool)> action);

  bool HasVideo() const { return service.IsRewardedVideoAvailable(); }
  void ShowRewardedVideo();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void StartVideoUnit();
  void RelayVideo();
  void RelayShowResult();
  void PlayShowAction(bool success);

  SecondAds service;
  bool initVideo = false;
  bool playRewardAction = false;
  bool playCloseAction = false;

  std::function<void(bool)> showAction;
  bool playShowAction = false;
  bool showSuccess = false;
  float showTime = 0;
};
