/*
 * Drops a tile out of the table after a landing and brings it back when the rally ends. A tile
 * reports the ball's leaving it to the manager on its parent node, which waits `timeMax` seconds,
 * then draws one of the reported tiles at random and lets it fall. A gap in the back row becomes a
 * limit for each side of the computer's aim, in force until the rally ends. The way back is not
 * the manager's work: each fallen tile watches `rallyEnd` itself.
 */
#include "match/gimmicks/fall_out.h"

#include <ranges>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "match/ball/ball_base.h"
#include "match/opponent/enemy_ai.h"

namespace {

constexpr float kHangSeconds = 0.1f, kFallSeconds = 2, kReturnSeconds = 0.5f;
/// The computer aims deep, so only gaps behind this line trouble it.
constexpr float kBackRow = -1;
/// A little more than a tile's width.
constexpr float kNeighbourReach = 0.35f;

/// The right-hand limit of the aim that stays clear of the column of tiles at `x`.
float LimitBeside(float x) {
  // A tile at x = 0.3 gives 0.05 for the right and, through its mirror image at -0.3, -0.4 for the
  // left: the aim ends at 0.05 on one side of the gap or begins at 0.4 on the other.
  if (x >= 0.6f) return 0.35f;
  if (x >= 0.3f) return 0.05f;
  if (x > -0.3f) return -0.1f;
  return x > -0.6f ? -0.4f : -0.7f;
}

/// A gap narrows the aim only if it adjoins the present limit. The slack keeps rounding from deciding that.
float EdgeMathf(float enemyAdge, float checkEdge) {
  return enemyAdge <= checkEdge + kNeighbourReach + 1e-4f ? checkEdge : enemyAdge;
}

// The largest limit must come first, as it can bring the next within reach. From 0.4, the limit
// 0.05 is taken and then -0.1; tried first, -0.1 would reach only to 0.25 and be passed over.
float Narrowed(float limit, const std::vector<float>& ascending) {
  for (const float candidate : ascending | std::views::reverse) limit = EdgeMathf(limit, candidate);
  return limit;
}

}  // namespace

void FallOutGimmick::Start() {
  manager = GetNode().Parent()->Get<FallOutManager>();
  col = GetNode().Get<Collider>();
  defaultPos = GetNode().localPosition;
}

void FallOutGimmick::Update() {
  if (fall && ball->rallyEnd) StartRoutine(Reset());
}

void FallOutGimmick::OnCollisionExit(Collider& other) {
  if (IsLanding(other)) manager->FallCheck(*this);
}

void FallOutGimmick::Fall() { StartRoutine(FallAction()); }

Routine FallOutGimmick::FallAction() {
  // The collider goes first, so that nothing can land on the tile while it still hangs in its
  // place.
  col->SetEnabled(false);
  onFall();
  co_await Seconds(kHangSeconds);
  if (!GetNode().Find<RigidBody>()) GetNode().Add<RigidBody>();
  fall = true;
  co_await FallStop();
}

Routine FallOutGimmick::FallStop() {
  co_await Seconds(kFallSeconds);
  // If `Reset` has cleared `fall`, the body is its business. Otherwise the tile just stops falling
  // and stays marked as fallen until the rally ends.
  if (fall) RemoveBody();
}

Routine FallOutGimmick::Reset() {
  // Cleared ahead of the wait, because `Update` starts this routine whenever it finds the flag set
  // after a rally.
  fall = false;
  RemoveBody();
  co_await Seconds(kReturnSeconds);
  col->SetEnabled(true);
  GetNode().localPosition = defaultPos;
  onReturn();
}

void FallOutGimmick::RemoveBody() const {
  if (auto* body = GetNode().Find<RigidBody>()) body->Remove();
}

void FallOutManager::FallCheck(FallOutGimmick& gimmick) {
  if (ball->rallyEnd) return;
  fallOutList.emplace_back(gimmick);
  fallCheck = true;
}

void FallOutManager::Update() {
  if (ball->rallyEnd) return EndRally();
  if (!fallCheck) return;
  timeCheck += Time::Delta();
  if (timeCheck < timeMax) return;
  fallCheck = false;
  timeCheck = 0;
  Fall();
}

void FallOutManager::Fall() {
  // `fallCheck` is set only together with an entry, so the list is not empty here. A tile reported
  // twice has twice the chance.
  FallOutGimmick& tile = *fallOutList[Random::Range(0, static_cast<int>(fallOutList.size()))];
  fallOutList.clear();
  tile.Fall();
  // The tile gets its body only after the hang, so this is still its place in the table.
  if (const Vec3 place = tile.GetNode().Position(); place.z <= kBackRow) FallPosCheck(place);
}

void FallOutManager::FallPosCheck(Vec3 fallPos) {
  fallPosListRight.push_back(LimitBeside(fallPos.x));
  fallPosListLeft.push_back(LimitBeside(-fallPos.x));
  std::ranges::sort(fallPosListRight);
  std::ranges::sort(fallPosListLeft);
  EdgeCheck();
}

void FallOutManager::EdgeCheck() const {
  if (!enemy) return;
  enemy->AimSidePositionRight = Narrowed(enemy->AimSidePositionRight, fallPosListRight);
  enemy->AimSidePositionLeft = Narrowed(enemy->AimSidePositionLeft, fallPosListLeft);
}

void FallOutManager::EndRally() {
  fallPosListRight.clear();
  fallPosListLeft.clear();
  fallCheck = false;
  timeCheck = 0;
  if (enemy) enemy->AimSidePositionRight = enemy->AimSidePositionLeft = EnemyAI::kPlainAimSide;
}
