#include "training/rackets/demo_player_racket.h"

#include "data/mst_data.h"
#include "engine/anim/animator.h"
#include "training/tutorial/tutorial_check.h"

namespace {

/// Just a smash, which is slow enough for the eye to follow.
constexpr float kDemoSmash = 1.6f;

}  // namespace

void DemoPlayerRacket::RacketParaSet() {
  const RacketModelData& first = MstData::RacketMsts.front();
  powerRank = first.power;
  spinRank = first.spin;
  staminaRank = first.stamina;
  controlRank = first.control;
}

void DemoPlayerRacket::StartSet() {
  stamina = maxStamina;  // However long the demo is watched.
  PlaceAt(startRacketPosition);
  playerAnimator->SetTrigger(animatorName);
  PlayerRacket::StartSet();
}

void DemoPlayerRacket::LateUpdate() {
  oldPosition = std::exchange(racketPosition, Position());
  TiltModel();
  ReadSwing();
  if (BallCollisionCheck()) Hit();
}

void DemoPlayerRacket::Hit() {
  if (TutorialCheck::Step() == TutorialCheck::TutorialMenu::Smash) addPower.z = kDemoSmash;
  PlayerRacketHit(!TutorialCheck::ServeTutorial);
}
