/*
 * Connects the mobile ads service's banner, interstitial and rewarded formats to the common view
 * interface. Each load replaces the listeners, asks the service for a new ad and hooks handlers to
 * it that turn the service's events into IAdEvent calls. The two full-screen formats share
 * request, completion and showing, and differ in what becomes of an earlier ad when a new one is
 * loaded and after closing.
 */
#include "ads/views/mobile_ads_views.h"

#include "engine/core/log.h"
#include "engine/device/screen.h"

namespace QL::Ad {
namespace {

// The handlers copy the view of the name, not its characters, so the name must outlive the ad. The
// callers pass string literals.
void LogEvents(ServedAd& ad, std::string_view name) {
  ad.paid.Add([=](int value, const std::string& currency) { Log::Info("{} paid {} {}.", name, value, currency); });
  ad.impression.Add([=] { Log::Info("{} recorded an impression.", name); });
  ad.clicked.Add([=] { Log::Info("{} was clicked.", name); });
  ad.opened.Add([=] { Log::Info("{} full screen content opened.", name); });
  ad.closed.Add([=] { Log::Info("{} full screen content closed.", name); });
}

}  // namespace

void AdMobMediationBannerView::LoadAd(const AdListeners& listeners) {
  AdViewBase::LoadAd(listeners);
  // The listeners have been replaced by now, so it is the new ones that hear the old banner close.
  if (_bannerView) _OnAdClosed();
  // The stage's width divided by the device's scale, to the nearest whole number: 1080 at a scale
  // of 3 requests 360.
  const auto width = static_cast<int>(std::lround(Screen::Stage().width / MobileAds::DeviceScale()));
  Log::Info("requesting width: {}", width);
  _bannerView = std::make_unique<BannerAd>(_appId.Id, width);
  _bannerView->Load();
  _bannerView->Hide();
  Subscribe();
}

void AdMobMediationBannerView::Subscribe() {
  LogEvents(*_bannerView, "Banner view");
  _bannerView->loaded.Add([this] {
    Log::Info("Banner view loaded an ad with response : {}", _bannerView->ResponseInfo());
    Raise(&IAdEvent::OnAdLoaded);
  });
  _bannerView->loadFailed.Add([this](const std::string& error) {
    Log::Error("Banner view failed to load an ad with error : {}", error);
    _bannerView.reset();
    Raise(&IAdEvent::OnAdFailedToLoad);
  });
  _bannerView->opened.Add([this] { Raise(&IAdEvent::OnAdOpening); });
}

void AdMobMediationBannerView::ShowAd(const AdListeners& listeners) {
  AdViewBase::ShowAd(listeners);
  if (_bannerView) _bannerView->Show();
}

void AdMobMediationBannerView::HideAd(const AdListeners&) {
  if (_bannerView) _bannerView->Hide();
}

void AdMobMediationBannerView::CloseAd(const AdListeners& listeners) {
  // The base raises the closing and empties the list, so the raise in _OnAdClosed reaches nobody
  // here and the call only drops the banner.
  AdViewBase::CloseAd(listeners);
  _OnAdClosed();
}

void AdMobMediationBannerView::_OnAdClosed() {
  _bannerView.reset();
  Raise(&IAdEvent::OnAdClosed);
}

std::string_view FullScreenView::Name() const {
  return format == LoadedAd::Format::Rewarded ? "Rewarded ad" : "Interstitial ad";
}

void FullScreenView::Request() {
  MobileAds::Load(_appId.Id, format, WhileAlive(std::bind_front(&FullScreenView::OnLoadCompleted, this)));
}

void FullScreenView::OnLoadCompleted(std::unique_ptr<LoadedAd> loaded, const std::string& error) {
  ad = std::move(loaded);
  // A null ad is the sign of failure; the error text is only logged.
  if (!ad) {
    Log::Error("{} failed to load an ad with error : {}", Name(), error);
    status = Ad::AdStatus::FailedToLoad;
    return Raise(&IAdEvent::OnAdFailedToLoad);
  }
  Log::Info("{} loaded with response : {}", Name(), ad->ResponseInfo());
  LogEvents(*ad, Name());
  ad->opened.Add([this] { Raise(&IAdEvent::OnAdOpening); });
  ad->closed.Add(*this, [this] { _OnAdClosed(); });
  ad->failedToOpen.Add([this](const std::string& why) {
    Log::Error("{} failed to open full screen content with error : {}", Name(), why);
  });
  // Set before the event is raised, because a listener may show the ad at once, and the Show
  // status that this sets must not be overwritten with Loaded.
  status = Ad::AdStatus::Loaded;
  Raise(&IAdEvent::OnAdLoaded);
}

void FullScreenView::ShowAd(const AdListeners& listeners) {
  AdViewBase::ShowAd(listeners);
  status = Ad::AdStatus::Show;
  if (ad && ad->CanShow()) ad->Show(WhileAlive([this] { Raise(&IAdEvent::OnAdRewarded); }));
}

void FullScreenView::_OnAdClosed() {
  // Also set before the event, so that a listener that starts the next load from it keeps the
  // Loading status.
  status = Ad::AdStatus::None;
  Raise(&IAdEvent::OnAdClosed);
}

void AdMobMediationInterstitialView::LoadAd(const AdListeners& listeners) {
  AdViewBase::LoadAd(listeners);
  status = Ad::AdStatus::Loading;
  if (ad) _OnAdClosed();
  Log::Info("Loading the interstitial ad.");
  Request();
}

void AdMobMediationInterstitialView::_OnAdClosed() {
  // Dropped before the listeners hear of it. If one of them loads again at once, LoadAd must find
  // no ad, or it would close the same one again.
  ad.reset();
  FullScreenView::_OnAdClosed();
}

void AdMobRewardBasedVideoView::LoadAd(const AdListeners& listeners) {
  AdViewBase::LoadAd(listeners);
  status = Ad::AdStatus::Loading;
  // Unlike the interstitial, an earlier ad is dropped here without a closing event.
  ad.reset();
  Log::Info("Loading the rewarded ad.");
  Request();
}

}  // namespace QL::Ad
