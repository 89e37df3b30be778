#pragma once

#include "ads/views/ad_launcher.h"

/// The banner, which shows in every scene but those where two players share the screen. It lives for the whole run.
class AdBanner : public QL::Ad::AdEventBase {
 public:
  Ref<QL::Ad::AdLauncher> adLauncher;

  static bool IsTwoPlayerScene();

  /// Loads the banner, now or when the ad list arrives.
  void Initialize();
  void Show() { adLauncher->ShowAd(); }
  /// Hides the banner, which stays loaded.
  void Close() { adLauncher->HideAd(); }

  void OnAdLoaded() override;
  void OnAdClosed() override { showing = false; }
  void LateUpdate() override;

 private:
  bool showing = false;
};
