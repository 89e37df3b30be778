/*
 * Glides half of a table along x, pulling the net post and the computer's aim with it through
 * `EdgeSetting`. A landing or the rally's end only sets the start and goal of a glide; `Update`
 * then advances it, and the way home goes before a step outwards. `SlideGimmick` works apart from
 * this and sets one side of the aim from its own depth.
 */
#include "match/gimmicks/slide_table.h"

#include "match/ball/ball_base.h"
#include "match/gimmicks/edge_setting.h"

namespace {

constexpr float kWideAim = 0.8f, kNarrowAim = 0.4f;

}  // namespace

void SlideTable::Start() { defaultPosition = GetNode().localPosition.x; }

void SlideTable::OnCollisionEnter(Collider& other) {
  if (!IsLanding(other)) return;
  // A step of 0.2 from x = 0.7 ends at 0.8, not 0.9.
  GlideTo(std::clamp(GetNode().localPosition.x + slideVolume, -kFarthest, kFarthest));
  moveCheck = true;
}

void SlideTable::Update() {
  if (ball->rallyEnd && !backMove) {
    GlideTo(defaultPosition);
    moveCheck = false;
    backMove = true;
  }
  if (backMove) {
    backMove = Glide(2 * moveSpeed);
    PullNet();
    // Must follow `PullNet`, which has just widened the aim to match the post.
    edgeSet->EgeSet(EnemyAI::kPlainAimSide, EnemyAI::kPlainAimSide);
  } else if (moveCheck) {
    moveCheck = Glide(moveSpeed);
    PullNet();
  }
}

void SlideTable::GlideTo(float x) {
  moveStartPos = GetNode().localPosition.x;
  moveEndPos = x;
  moveTime = 0;
}

bool SlideTable::Glide(float speed) {
  moveTime += Time::Delta() * speed;
  GetNode().localPosition.x = Lerp(moveStartPos, moveEndPos, moveTime);
  return moveTime < 1;
}

void SlideTable::PullNet() const { edgeSet->EdgeSet(moveRight, std::abs(GetNode().localPosition.x - defaultPosition)); }

void SlideGimmick::OnEnable() {
  if (!enemy) SetEnabled(false);
}

void SlideGimmick::Update() {
  const float z = GetNode().Position().z;
  // At exactly 0 the side found last is kept.
  if (z != 0) rightPos = z > 0;
  if (rightPos) {
    enemy->AimSidePositionRight = std::abs(z) <= 0.3f ? kWideAim : kNarrowAim;
  } else {
    enemy->AimSidePositionLeft = std::abs(z) >= 1 ? kWideAim : kNarrowAim;
  }
}
