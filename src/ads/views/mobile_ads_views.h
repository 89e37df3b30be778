#pragma once

#include <memory>
#include <string>

#include "ads/views/ad_view_base.h"
#include "engine/services/mobile_ads.h"

namespace QL::Ad {

/// The id under which a service knows an ad unit.
struct AdId {
  std::string Id;
};

/// The first service's banner. It loads hidden, and its status stays `None`.
class AdMobMediationBannerView : public AdViewBase {
 public:
  explicit AdMobMediationBannerView(AdId appId) : _appId(std::move(appId)) {}

  void LoadAd(const AdListeners& listeners) override;
  void ShowAd(const AdListeners& listeners) override;
  void HideAd(const AdListeners& listeners) override;
  void CloseAd(const AdListeners& listeners) override;

 private:
  void Subscribe();
  void _OnAdClosed();

  AdId _appId;
  std::unique_ptr<BannerAd> _bannerView;
};

/// What the first service's two full-screen formats share. A failure to open is only logged.
class FullScreenView : public AdViewBase {
 public:
  void ShowAd(const AdListeners& listeners) override;

 protected:
  FullScreenView(AdId appId, LoadedAd::Format format) : _appId(std::move(appId)), format(format) {}

  void Request();
  virtual void _OnAdClosed();

  std::unique_ptr<LoadedAd> ad;

 private:
  std::string_view Name() const;
  void OnLoadCompleted(std::unique_ptr<LoadedAd> loaded, const std::string& error);

  AdId _appId;
  LoadedAd::Format format;
};

/// The first service's interstitial. To load over an unused one closes that one.
class AdMobMediationInterstitialView : public FullScreenView {
 public:
  explicit AdMobMediationInterstitialView(AdId appId)
      : FullScreenView(std::move(appId), LoadedAd::Format::Interstitial) {}

  void LoadAd(const AdListeners& listeners) override;

 private:
  void _OnAdClosed() override;
};

/// The first service's rewarded video.
class AdMobRewardBasedVideoView : public FullScreenView {
 public:
  explicit AdMobRewardBasedVideoView(AdId appId) : FullScreenView(std::move(appId), LoadedAd::Format::Rewarded) {}

  void LoadAd(const AdListeners& listeners) override;
};

}  // namespace QL::Ad
