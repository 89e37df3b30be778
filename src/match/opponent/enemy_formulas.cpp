#include "match/opponent/enemy_formulas.h"

#include "engine/core/random.h"

namespace {

/// A backspun short ball checks up after its first bounce and bounces again soon after: the racket has to come in to
/// meet it before that, or a ball blocked back by a racket that never moves would be a winner every time.
float DepthAllowance(HitNumber hitNumber, bool hasBackspin) {
  switch (hitNumber) {
    case HitNumber::Normal: return 0.2f;
    case HitNumber::Lob: return hasBackspin ? 1 : 0.8f;
    case HitNumber::Short: return hasBackspin ? -0.4f : -0.2f;
    default: return 0;
  }
}

}  // namespace

float MeetingDepth(const Shot& shot, HitNumber hitNumber, bool isCut, bool hasBackspin) {
  const float bySpeed = (shot.hitPower.z + shot.hitPos.z) / 2.5f + 0.4f;
  const float byHeight = (shot.hitPos.y - 0.4f + std::abs(shot.hitPower.y)) / 13;
  return bySpeed + byHeight + (isCut ? 0.3f : 0) + DepthAllowance(hitNumber, hasBackspin);
}

float SideCutStep(float kickX, float cutTake) {
  if (kickX == 0) return 0;
  const float error = (100 - Random::Range(cutTake, 100.f)) / 100;
  return std::copysign(0.3f, kickX) * (Random::CoinFlip() ? 1 - error : 1 + error);
}

Vec3 LiftedHitPower(float ballHeight, const EnemyTuning& tuning) {
  return tuning.hitPower + Vec3(0, std::max(0.95f - ballHeight, 0.f) * 3, 0);
}

float ReturnPress(const EnemyContact& contact, bool isSpeedShot, const EnemyTuning& tuning) {
  const float byDepth = (1.5f - contact.racketZ) * (contact.racketZ > 1.5f ? 0.9f : 1);
  const float byHeight = (contact.ball.y - 1) * (contact.ball.y > 1 ? 3 : 2);
  return contact.power / tuning.powerMathf + (byDepth + byHeight) / tuning.smashMathf +
         (isSpeedShot ? 1 / tuning.fastAddMathf : 0);
}

Vec3 FitReturn(Vec3 velocity, const EnemyContact& contact, bool isCut) {
  if (contact.ball.y >= 1.1f) velocity.y *= 0.7f;
  if (contact.racketZ >= 1.2f) return velocity;
  if (isCut) return {velocity.x, velocity.y, velocity.z * 0.9f};
  if (contact.ball.y >= 1.2f) return {velocity.x, 1, velocity.z};
  return {velocity.x, 3, -1.5f - Clamp01(contact.powerRank / 60)};
}

bool RollMiss(int level, float fitness, bool isHardBall, bool isIrregularBound) {
  int roll = Random::Range(0, 81) - 5 * level;
  if (isHardBall) roll += 20;
  if (isIrregularBound) roll += 85 - 5 * level;
  const int guard = std::max(static_cast<int>(fitness * 100), 20);
  return std::min(roll, 90) > guard;
}
