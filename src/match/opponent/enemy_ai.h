#pragma once

#include "data/enemy_mst.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "match/opponent/ai_parameter.h"

/// Chooses the computer's shot style for a situation, and aims the shot.
class EnemyAI : public Component {
 public:
  using Style = EnemyMst::EnemyStyle;
  /// How far to each side it aims on a plain table.
  static constexpr float kPlainAimSide = 0.65f;

  /// Loads the opponent at that index of the roster, or the nearest one.
  void AIInstance(int enemyNumber);
  const EnemyMst& Record() const { return enemyMst; }

  /// `smashWaitCount` counts its shots since its last fast one.
  Style GetStyle(int rallyCount, int smashWaitCount, Vec3 hitter, Vec3 target) const;
  /// The velocity of a shot from `hitter` towards -z, shaped from the base velocity `hitPower`.
  Vec3 AimHit(Vec3 hitPower, Vec3 hitter, Vec3 target, Style style) const;
  /// Where it stands to serve.
  float ServeMovePosX(Vec3 playerPos) const;
  /// Any x that it may aim at.
  float RandomAimX() const;

  /// It aims between x = -left and x = right. Trick tables narrow these.
  float AimSidePositionLeft = kPlainAimSide, AimSidePositionRight = kPlainAimSide;

 private:
  AIParameter::Weights SituationWeights(int rallyCount, int smashWaitCount, Vec3 hitter, Vec3 target) const;
  Style AimStyle(const AIParameter::Weights& aimPoint) const;
  float AimX(Vec3 target, Style style) const;

  EnemyMst enemyMst;
};
