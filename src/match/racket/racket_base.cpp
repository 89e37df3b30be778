/*
 * Derives a racket's power, spin and scatter from its ranks and stamina, rolls its model, and
 * holds its last shot for the other side. StatusCheck has to follow each change of stamina, or
 * strokes go on with the old stats. ChasePosSet picks a reference point, RacketRotateUpdate glides
 * to it, and RacketRotation rolls the model by the distance from it.
 */
#include "match/racket/racket_base.h"

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "engine/core/random.h"
#include "match/ball/ball_base.h"
#include "match/models/racket_model_manager.h"

namespace {

constexpr float kStaminaPerRank = 50;
constexpr float kPenGripLift = 0.2f;
constexpr float kRollPerUnit = -170, kLargestRoll = 85;
/// The depth at which the model rolls by just its angle.
constexpr float kRollDepth = 1.5f;
constexpr float kReferenceOffset = 0.3f;
constexpr float kReferenceGlidesPerSecond = 10;

}  // namespace

void RacketBase::Start() {
  // At least 1, since StatusCheck divides by it.
  maxStamina = stamina = std::max(kStaminaPerRank * staminaRank, 1.f);
  StatusCheck();
}

void RacketBase::StatusCheck() {
  const float fitness = stamina / maxStamina;
  // Full stamina gives no scatter. At half stamina and controlRank 2, slide is 25, a stray of up
  // to 0.25; at powerRank 6, power is then 0.1 instead of 0.2.
  const float control = std::min(1 - fitness, 0.9f);
  power = fitness * (powerRank - 1) / 5 * 0.2f;
  slide = static_cast<int>(100 / controlRank * control);
  spin = fitness * ((spinRank - 1) / 5 * 0.1f + 1);
}

void RacketBase::StaminaDown(float downCount) {
  stamina = std::max(stamina - downCount, 1.f);
  StatusCheck();
}

void RacketBase::StaminaRecovery() {
  stamina = std::min(stamina + maxStamina * (std::exchange(miss, false) ? 0.8f : 0.1f), maxStamina);
  StatusCheck();
}

float RacketBase::Scatter() const { return static_cast<float>(Random::Range(-slide, slide)) / 100; }

bool RacketBase::HitBall(Vec3 velocity) {
  if (!ball->Hit(velocity)) return false;
  unseenShot = Shot{ball->Position(), {}, velocity};
  return true;
}

std::optional<Shot> RacketBase::TakeShot() {
  // Waits for the ball to move, because movePos is the displacement from the point of contact.
  if (!unseenShot || ball->Position() == unseenShot->hitPos) return std::nullopt;
  unseenShot->movePos = ball->Position() - unseenShot->hitPos;
  return std::exchange(unseenShot, std::nullopt);
}

void RacketBase::RacketModelSet(int racketNumber) {
  const int modelNumber = MstData::RacketMsts.at(racketNumber).racketModelNumber;
  modelChild = RacketModelManager::RacketModelSet(modelNumber, racketNumber, *RacketModel);
  isRacketPen = RacketData::PenRacketCheck(modelNumber);
}

void RacketBase::RacketTouchGripSet() {
  RacketModel->localPosition.x = SaveData::RacketGripPosX;
  RacketModel->localPosition.y = SaveData::RacketGripPosY + (isRacketPen ? kPenGripLift : 0);
}

void RacketBase::RacketRotation(Vec3 pos, bool chaseMove) {
  const float depth = std::abs(pos.z);
  // During a follow-through the roll is frozen deeper than 1.5, or for a pen racket at 1.5 and
  // nearer.
  const bool isHeld = chaseMove && (depth > kRollDepth) != isRacketPen;
  if (!isHeld) rotationAngle = std::clamp((pos.x - chaseStartPos) * kRollPerUnit, -kLargestRoll, kLargestRoll);

  const float reach =
      1 + (isRacketPen ? std::clamp(kRollDepth - depth, -1.5f, 1.5f) : std::clamp(depth - kRollDepth, -1.f, 0.5f));
  modelAngles.z = rotationAngle * (isPlayer == isRacketPen ? -reach : reach);
  RacketModel->SetLocalEuler(modelAngles);
}

void RacketBase::SetModelTilt(float degrees) {
  modelAngles.x = degrees;
  RacketModel->SetLocalEuler(modelAngles);
}

void RacketBase::ChasePosSet(float aimPosX) {
  // A third of the way to the ball, unless that is near the middle. From 0 towards 0.6 it would be
  // 0.2, so the target becomes 0.6 - 0.3 = 0.3; from 0.3 it is 0.4 and stands.
  float target = chaseStartPos + (aimPosX - chaseStartPos) / 3;
  if (std::abs(target) <= kReferenceOffset) {
    const bool isBackhand = chaseStartPos > aimPosX || aimPosX <= -0.5f;
    target = aimPosX + (isBackhand ? kReferenceOffset : -kReferenceOffset);
  }
  RotationMoveSest(target);
}

void RacketBase::RotationMoveSest(float toX) {
  rotationSetToX = toX;
  motionLerpTime = 0;
  chaseMoveCheck = false;
  motionSetCheck = true;
}

void RacketBase::RacketRotateUpdate() {
  if (!motionSetCheck) return;
  motionLerpTime += kReferenceGlidesPerSecond * Time::Delta();
  // Starts from the point already reached with a growing fraction, so the glide is not linear; it
  // lasts about 0.1 seconds.
  chaseStartPos = Lerp(chaseStartPos, rotationSetToX, motionLerpTime);
  motionSetCheck = motionLerpTime < 1;
}
