#include "match/gimmicks/hole_clearance.h"

#include <algorithm>

#include "match/ball/ball_base.h"
#include "match/opponent/enemy_ai.h"

namespace {

/// The fastest return comes down this share of the way from where it was struck towards its aim.
constexpr float kFastestShare = 0.43f;

/// The furthest aim towards one side, by the window on that side, for a ball struck at `x` on that side's axis.
float Reach(float window, float lane, float x) {
  if (x <= lane) return window;
  return std::min(window, x - (x - lane) / kFastestShare);
}

}  // namespace

void HoleClearance::OnEnable() {
  if (!enemy || !ball) SetEnabled(false);
}

void HoleClearance::OnDisable() {
  if (enemy) enemy->AimSidePositionLeft = enemy->AimSidePositionRight = EnemyAI::kPlainAimSide;
}

void HoleClearance::Update() {
  // Where no aim is clear, the window shrinks to its far edge rather than turn inside out.
  const float x = ball->Position().x;
  enemy->AimSidePositionRight = std::max(Reach(right, laneRight, x), -left);
  enemy->AimSidePositionLeft = std::max(Reach(left, laneLeft, -x), -right);
}
