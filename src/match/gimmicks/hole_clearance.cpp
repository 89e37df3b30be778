#include "match/gimmicks/hole_clearance.h"

#include <algorithm>

#include "match/ball/ball_base.h"
#include "match/opponent/enemy_ai.h"

namespace {

/// The fastest return comes down this share of the way from where it was struck towards its aim.
constexpr float kFastestShare = 0.43f;

}  // namespace

void HoleClearance::OnEnable() {
  if (!enemy || !ball) SetEnabled(false);
}

void HoleClearance::OnDisable() {
  if (enemy) enemy->AimSidePositionLeft = enemy->AimSidePositionRight = EnemyAI::kPlainAimSide;
}

void HoleClearance::Update() {
  // From right of the lane, a return that aims this far left comes down in it however fast it flies. The window never
  // turns inside out.
  const float x = ball->Position().x;
  const float reach = x <= lane ? right : std::min(right, x - (x - lane) / kFastestShare);
  enemy->AimSidePositionRight = std::max(reach, -left);
  enemy->AimSidePositionLeft = left;
}
