#pragma once

#include <memory>
#include <vector>

#include "engine/services/loaded_ad.h"

/// Stands in for the first ad service, which has banners, interstitials and rewarded videos.
class MobileAds {
 public:
  struct Adapter {
    std::string name;
    bool ready;
  };
  /// Given either an ad or an error.
  using LoadHandler = std::function<void(std::unique_ptr<LoadedAd> ad, const std::string& error)>;

  /// What the start-up reports, and how later loads turn out; tests change them.
  static inline std::vector<Adapter> adapters = {{"HouseBanner", true}, {"HouseCard", true}, {"HouseVideo", true}};
  static inline AdFault fault = AdFault::None;

  static void Initialize(std::function<void(const std::vector<Adapter>&)> done);
  static void Load(const std::string& unitId, LoadedAd::Format format, LoadHandler done);
  /// Pixels for each unit in which a banner is measured.
  static float DeviceScale();
};

/// A banner along the bottom of the picture. It is on screen while it is both loaded and shown.
class BannerAd : public ServedAd {
 public:
  BannerAd(std::string unitId, int width) : ServedAd(std::move(unitId)), width(width) {}
  ~BannerAd() override;

  void Load();
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  Event<> loaded;
  Event<const std::string&> loadFailed;

 private:
  void SetShown(bool on);

  int width;
  bool shown = true;
  Ref<Node> look;
};
