/*
 * Centres the computer's aim on this node, 0.25 to either side, while its z is below -0.7;
 * otherwise the aim is left untouched.
 */
#include "match/gimmicks/move_table.h"

#include "engine/scene/node.h"
#include "match/opponent/enemy_ai.h"

namespace {

constexpr float kPlayerSide = -0.7f;
constexpr float kAimSpread = 0.25f;

}  // namespace

void MoveTable::OnEnable() {
  if (!enemy) SetEnabled(false);
}

void MoveTable::Update() {
  const Vec3 place = GetNode().Position();
  if (place.z >= kPlayerSide) return;
  // At x = 0.3 the window runs from 0.05 to 0.55.
  enemy->AimSidePositionRight = kAimSpread + place.x;
  enemy->AimSidePositionLeft = kAimSpread - place.x;
}
