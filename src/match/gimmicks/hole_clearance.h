#pragma once

#include "engine/scene/component.h"

class BallBase;
class EnemyAI;

/// Keeps the computer's returns off a gap on the right of the player's half. Its window is the table's own, narrowed
/// for a ball struck from right of the lane in which returns come down clear of the gap: the computer's aim sets a
/// return's sideways speed, not where the return comes down, and a fast one comes down only part of the way from where
/// it was struck towards its aim.
class HoleClearance : public Component {
 public:
  Ref<EnemyAI> enemy;
  Ref<BallBase> ball;
  /// The table's window, from x = -`left` to `right`.
  float left = 0, right = 0;
  /// Returns come down clear of the gap left of x = `lane`.
  float lane = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};
