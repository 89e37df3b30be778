#pragma once

#include <memory>

#include "ads/views/ad_view_base.h"

namespace QL::Ad {

/// Serves one spot: asks the ad list which view is to fill it, drives that view, and relays its events.
/// While there is no list, to load, show or close is reported as a failed load.
class AdLauncher : public AdEventBase {
 public:
  int _spot = 0;
  /// Loads or shows when enabled, and shows after every load.
  bool _onEnableOpen = false;
  bool _onDisableClose = false;
  /// By the `type` of a row.
  std::vector<std::shared_ptr<AdViewBase>> _adViewList;
  AdListeners _adEventList;

  /// Draws a row afresh. When the draw gives none, nothing happens and nobody is told.
  void LoadAd(const AdListeners& listeners = {});
  void ShowAd(const AdListeners& listeners = {});
  void CloseAd(const AdListeners& listeners = {});
  void HideAd();
  /// The view that was drawn last; drawn now if there is none yet.
  AdViewBase* CurrenrtAdView();

  void OnAdLoaded() override;
  void OnAdFailedToLoad() override { ExecuteEvent(_adEventList, &IAdEvent::OnAdFailedToLoad); }
  void OnAdOpening() override { ExecuteEvent(_adEventList, &IAdEvent::OnAdOpening); }
  void OnAdClosed() override { ExecuteEvent(_adEventList, &IAdEvent::OnAdClosed); }
  void OnAdRewarded() override { ExecuteEvent(_adEventList, &IAdEvent::OnAdRewarded); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  AdViewBase* Draw() const;

  AdViewBase* _adViewBase = nullptr;
};

}  // namespace QL::Ad
