#pragma once

#include "engine/core/math.h"
#include "match/opponent/enemy_ai.h"

/// The edges of a table: how far to the sides the computer aims on it, and how far its net reaches.
class EdgeSetting : public Component {
 public:
  void EgeSet(float right, float left) const;
  /// Moves one post `distance` outwards from its place, stretches the net to it and widens the aim by as much, on each
  /// side no further than that side's post stands out.
  void EdgeSet(bool rightPost, float distance) const;
  void EdgeReset() const;

  Ref<EnemyAI> enemy;  ///< Optional.

  /// The table has an aim of its own, from -`leftPos` to `rightPos`.
  bool edgeChange = false;
  float leftPos = EnemyAI::kPlainAimSide, rightPos = EnemyAI::kPlainAimSide;

  /// The net stretches. It then needs its body, its right post and its left post.
  bool netSizeChange = false;
  Ref<Node> netOpacity, netSurporter, netSurporter_1;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { EdgeReset(); }

 private:
  void SpanNet() const;

  Vec3 netSurporterDefaultPosition, netSurporterDefaultPosition_1;
};
