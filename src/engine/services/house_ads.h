#pragma once

#include <functional>

#include "engine/scene/node.h"

/// How a stand-in ad service misbehaves. Only tests choose anything but `None`.
enum class AdFault {
  None,
  LoadFails,
  NeverLoads,
  FailsToOpen,
  NeverCloses,  ///< The ad leaves the screen, and the service does not say so.
  RewardBeforeClose,
  RewardAfterClose,
};

/// An ad that covers the game until it is closed. A video plays for a while and then closes by itself.
class FullScreenAd : public Component {
 public:
  static constexpr float kVideoSeconds = 5;
  /// How long a finished video stays, to say that it has earned its reward.
  static constexpr float kOutroSeconds = 1;

  bool isVideo = false;
  Action onClick;
  /// Told whether a video was watched to its end.
  std::function<void(bool watched)> onGone;

  /// In unscaled seconds.
  float Elapsed() const { return static_cast<float>(Time::UnscaledNow() - openedAt); }
  bool IsWatched() const { return isVideo && Elapsed() >= kVideoSeconds; }
  void Close();

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  double openedAt = Time::UnscaledNow();
};

/// What both stand-in ad services show: the game's own ads, in looks that the game supplies.
struct HouseAds {
  /// Takes its width in canvas units.
  static inline Template<Node, float> banner;
  static inline Template<FullScreenAd> card;
  static inline Template<FullScreenAd> video;

  /// The parent of every ad on screen. It survives scene loads.
  static Node& Root();
  /// Calls `action` a moment later, as a real service would, also while the game is paused.
  static void Later(Action action);
  /// Answers a request to load, as far as `fault` lets it. The error is empty when the ad has loaded.
  static void AnswerLoad(AdFault fault, std::function<void(const std::string& error)> done);
};
