#pragma once

#include <limits>

#include "engine/scene/component.h"

class BallBase;
class EnemyAI;

/// Keeps the computer's returns off the holes in the player's half of a table. Its window is the table's own, narrowed
/// for a ball struck from beyond the lane in which returns come down clear of the holes: the computer's aim sets a
/// return's sideways speed, not where the return comes down, and a fast one comes down only part of the way from where
/// it was struck towards its aim.
class HoleClearance : public Component {
 public:
  static constexpr float kOpen = std::numeric_limits<float>::infinity();

  Ref<EnemyAI> enemy;
  Ref<BallBase> ball;
  /// The table's window, from x = -`left` to `right`.
  float left = 0, right = 0;
  /// Returns come down clear of the holes between x = -`laneLeft` and `laneRight`; `kOpen` where no hole lies.
  float laneLeft = kOpen, laneRight = kOpen;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};
