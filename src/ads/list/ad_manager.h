#pragma once

#include <string_view>

#include "ads/list/ad_information.h"
#include "engine/core/event.h"

namespace QL::Ad {

/// Fetches the ad list once a run, and draws from it the row that serves a spot.
class AdManager {
 public:
  static constexpr char LastDataKey[] = "AdManager.LastData";

  /// The list in use: the server's, else the last one that it sent, else the built-in one.
  static inline std::optional<AdInformation> AdView;
  static inline Ad::AdStatus AdStatus = Ad::AdStatus::Loading;
  /// Raised once, when the fetch has ended either way.
  static inline Event<const std::optional<AdInformation>&> OnLoaded;

  /// Starts the fetch and registers the advertising id. Only the first call does anything.
  static void Initialize();
  /// Uses `json` in place of the settings asset.
  static void LoadSettings(std::string_view json);

  /// A fresh draw, in which each of the spot's rows has its own percentage; what is left of 100 gives no row.
  static const AdParameter* Judge(int spot) { return AdView ? Judge(spot, *AdView) : nullptr; }
  static const AdParameter* Judge(int spot, const AdInformation& adInfomation);

  /// Whether the fetch has ended with a list.
  static bool IsReady() { return AdStatus != Ad::AdStatus::Loading && AdStatus != Ad::AdStatus::FailedToLoad; }
};

}  // namespace QL::Ad
