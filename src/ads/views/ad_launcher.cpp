/*
 * Fills an ad spot with a view chosen by the ad list and passes the view's events on to its own
 * listeners. Loading draws a new view and remembers it; showing, closing and hiding act on the
 * remembered one.
 */
#include "ads/views/ad_launcher.h"

#include "ads/list/ad_manager.h"

namespace QL::Ad {

// Null when the spot has no row or the row's type is no index into the view list: with three
// views, types 0 to 2 pass.
AdViewBase* AdLauncher::Draw() const {
  const AdParameter* row = AdManager::Judge(_spot);
  return row && row->type >= 0 && row->type < std::ssize(_adViewList) ? _adViewList[row->type].get() : nullptr;
}

AdViewBase* AdLauncher::CurrenrtAdView() {
  if (!_adViewBase && AdManager::IsReady()) _adViewBase = Draw();
  return _adViewBase;
}

void AdLauncher::LoadAd(const AdListeners& listeners) {
  if (!AdManager::IsReady()) return OnAdFailedToLoad();
  AdViewBase* view = Draw();
  if (!view) return;
  _adViewBase = view;
  AdListeners all = listeners;
  // Events go from the last listener to the first, so at the front the launcher hears them after
  // the caller's listeners.
  all.insert(all.begin(), this);
  view->LoadAd(all);
}

void AdLauncher::ShowAd(const AdListeners& listeners) {
  if (!AdManager::IsReady()) return OnAdFailedToLoad();
  if (AdViewBase* view = CurrenrtAdView()) view->ShowAd(listeners);
}

void AdLauncher::CloseAd(const AdListeners& listeners) {
  if (!AdManager::IsReady()) return OnAdFailedToLoad();
  if (AdViewBase* view = CurrenrtAdView()) view->CloseAd(listeners);
}

void AdLauncher::HideAd() {
  if (AdViewBase* view = CurrenrtAdView()) view->HideAd({});
}

void AdLauncher::OnAdLoaded() {
  if (_onEnableOpen) ShowAd();
  ExecuteEvent(_adEventList, &IAdEvent::OnAdLoaded);
}

void AdLauncher::OnEnable() {
  if (!_onEnableOpen || !CurrenrtAdView()) return;
  // Read once, before loading: if the ad loads within LoadAd, OnAdLoaded has already shown it, and
  // the test for Loaded below must not show it again.
  const AdStatus status = CurrenrtAdView()->AdStatus();
  if (status == AdStatus::None || status == AdStatus::FailedToLoad) LoadAd(_adEventList);
  if (status == AdStatus::Loaded) ShowAd(_adEventList);
}

void AdLauncher::OnDisable() {
  if (_onDisableClose) CloseAd();
}

}  // namespace QL::Ad
