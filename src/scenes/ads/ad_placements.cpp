/*
 * Assembles the ad placements and the loading overlay as nodes. AddPersistentAds hangs the banner,
 * the rewarded video and the overlay on the boot manager's node and hands it references to them,
 * while AddInterstitial serves one scene at a time. Both go through AddPlacement, which ties a
 * view, a launcher and a placement together.
 */
#include "scenes/ads/ad_placements.h"

#include "ads/placements/ad_banner.h"
#include "ads/placements/ad_interstitial.h"
#include "ads/placements/ad_reward.h"
#include "ads/placements/second_service_bridge.h"
#include "ads/views/ad_loading_effect.h"
#include "ads/views/mobile_ads_views.h"
#include "scenes/ads/house_looks.h"
#include "scenes/kit/page.h"
#include "shell/boot/main_manager.h"

using namespace QL::Ad;

namespace {

// The spots of the ad list. Each has one view, so every row's type is 0.
constexpr int kBannerSpot = 1;
constexpr int kInterstitialSpot = 2;
constexpr int kRewardSpot = 3;

// Launcher and placement share one node and refer to each other: the launcher lists the placement
// for its events, and the placement starts ads through the launcher. Both links are set before the
// placement is returned.
template <class Placement>
Placement& AddPlacement(Node& parent, std::string name, int spot, std::shared_ptr<AdViewBase> view) {
  Node& node = parent.AddChild(std::move(name));
  auto& launcher = node.Add<AdLauncher>();
  auto& placement = node.Add<Placement>();
  launcher._spot = spot;
  launcher._adViewList = {std::move(view)};
  launcher._adEventList = {placement};
  placement.adLauncher = launcher;
  return placement;
}

Node& BuildLoadingOverlay(Node& parent) {
  Node& overlay = AddCanvas(parent, CanvasOrder::kLoading);
  overlay.name = "loadingObject";
  overlay.Hide();
  overlay.Add<Box>(Theme::kNight.WithAlpha(0.7f)).takesTouches = true;

  Node& plate = AddBox(overlay, Vec2(112), Theme::kNavy, 28).GetNode();
  Node& spinner = AddNode(plate, "Spinner");
  constexpr int kDots = 12;
  for (int i = 0; i < kDots; ++i) {
    // Dots grow and brighten round the circle. The third has a share of 0.25, so it is 7 wide, a
    // quarter opaque and at (0, 31); the twelfth is orange, 13 wide and at (31, 0).
    const float share = (i + 1.f) / kDots;
    const Color color = i + 1 == kDots ? Theme::kOrange : Theme::kWhite.WithAlpha(share);
    const Vec2 direction(std::cos(2 * kPi * share), std::sin(2 * kPi * share));
    Place(AddBox(spinner, Vec2(5 + 8 * share), color, 8), 31.f * direction);
  }
  overlay.Add<AdLoadingEffect>().loadingImage = spinner;
  return overlay;
}

}  // namespace

void AddPersistentAds(MainManager& manager) {
  // The builders are set before any view exists, so a view that calls them finds them filled.
  HouseAds::banner = BuildHouseBanner;
  HouseAds::card = BuildHouseCard;
  HouseAds::video = BuildHouseVideo;

  Node& root = manager.GetNode();
  manager.loadingObject = BuildLoadingOverlay(root);
  root.AddChild("SecondAdService").Add<IronSourceManager>().appKeyAndroid = "house";
  manager.banner =
      AddPlacement<AdBanner>(root, "AdBanner", kBannerSpot, std::make_shared<AdMobMediationBannerView>(AdId{"banner"}));
  manager.reward =
      AddPlacement<AdReward>(root, "AdReward", kRewardSpot, std::make_shared<AdMobRewardBasedVideoView>(AdId{"video"}));
}

void AddInterstitial(Node& root) {
  // The view is static, so each later call reuses it under a new node and launcher, and it
  // outlives the scene that was built first.
  static const auto view = std::make_shared<AdMobMediationInterstitialView>(AdId{"interstitial"});
  AddPlacement<AdInterstitial>(root, "AdInterstitial", kInterstitialSpot, view);
}
