#include "match/models/check_model_move.h"

#include "data/racket_data.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"

namespace {

constexpr float kIdleSeconds = 5;

}  // namespace

void CheckModelMove::CheckModelMoveUpdate() {
  // Not only in the frame of the release, which is missed while the menu is busy or the application is paused.
  if (!Input::PointerHeld()) isTap = false;

  if (isTap) {
    const float x = Input::PointerPosition().x;
    Turn(std::exchange(oldPositionX, x) - x);
  } else if (!autoMove) {
    autoCount += Time::Delta();
    autoMove = autoCount >= kIdleSeconds;
    if (autoMove) autoCount = 0;
  }
  if (autoMove) Turn(addRotation);
}

void CheckModelMove::FlickCheck() {
  isTap = true;
  autoMove = false;
  oldPositionX = Input::PointerPosition().x;
}

void CheckModelMove::PosChenge(int racketModelNumber) {
  racketModelParent->localPosition = RacketData::PenRacketCheck(racketModelNumber) ? penPos : shakePos;
}

Node& CheckModelMove::GetRacketModelParent() const { return *racketModelParent; }

void CheckModelMove::Turn(float degrees) { GetNode().SetLocalEuler(GetNode().LocalEuler() + Vec3(0, degrees, 0)); }
