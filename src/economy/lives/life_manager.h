#pragma once

#include <string>

#include "engine/scene/component.h"

/// Lives: a stage costs one, and they come back by the wall clock, also while the game is closed. A scene that shows or
/// spends lives hosts one of these to run the countdown.
class LifeManager : public Component {
 public:
  /// False, and nothing changes, when there are too few.
  static bool UseLife(int useCount);
  /// May go beyond the maximum.
  static void LifeAdd(int addLife);
  /// The time to the next life as "19:05"; empty when lives are full.
  static std::string RecoveryTimeCheck();
  /// Grants the lives that have come due on the wall clock.
  static void AwakeLifeCheck();

  void Start() override { AwakeLifeCheck(); }
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  /// The catch-up has just accounted for this frame.
  static inline bool lifeCheck = false;
};
