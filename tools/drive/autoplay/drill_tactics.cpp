/*
 * Replaces the autoplayer's intent in a drill by the stroke that the current target asks for.
 * PlanFor looks for a block, a zone and a shield, in that order, and picks the kind and the spot;
 * AdaptToDrill turns these into strength, side speed and hook. The intent is changed in place, and
 * outside a drill it is left as it was.
 */
#include "drive/autoplay/drill_tactics.h"

#include "match/racket/player_racket.h"
#include "scenes/props/drill_props.h"
#include "training/drills/targets.h"
#include "training/drills/training_check.h"
#include "training/training_game_controller.h"

namespace {

using enum StrokeKind;

constexpr float kDriveStrength = 0.8f, kSmashStrength = 2;
/// Where along the table these strokes come down.
constexpr float kDriveLanding = 0.6f, kSmashLanding = 1;
/// How far beside the shield a curve is started.
constexpr float kShieldClearance = 0.14f;

/// A stroke, and the spot (x, z) that it is to fly straight at.
struct Plan {
  StrokeKind kind = Drive;
  Vec2 spot{0, 1.5f};
  float hookSide = 0;
};

/// Where the latest target of that kind stands, as (x, z).
template <class Target>
std::optional<Vec2> Find(const TrainingCheck& check) {
  const std::vector<Target*> targets = check.GetNode().FindAllBelow<Target>();
  if (targets.empty()) return std::nullopt;
  const Vec3 position = targets.back()->GetNode().Position();
  return Vec2(position.x, position.z);
}

Plan PlanFor(const TrainingCheck& check, float ballX) {
  if (const auto block = Find<BreakObje>(check)) return {Smash, *block};
  if (const auto zone = Find<SnipeingObje>(check)) {
    // The border is 0.8: a zone at 0.9 gets a smash landing at 1, and one at 0.7 a drive landing
    // at 0.6.
    const bool isDeep = zone->y > (kDriveLanding + kSmashLanding) / 2;
    return {isDeep ? Smash : Drive, {zone->x, isDeep ? kSmashLanding : kDriveLanding}};
  }
  if (const auto shield = Find<SpinCheckObje>(check)) {
    const float side = ballX > shield->x ? 1 : -1;
    // Starts past the shield on the ball's side and hooks back towards it: a ball at a greater x
    // than the shield gives a spot beyond that edge and a hook side of -1.
    return {Curve, *shield + Vec2(side * (kShieldSize.x / 2 + kShieldClearance), 0), -side};
  }
  return {};
}

}  // namespace

void AdaptToDrill(Intent& intent, const PlayerRacket& racket, std::span<const BallWatcher::Moment> stretch,
                  float aimError) {
  const auto* drill = dynamic_cast<const TrainingGameController*>(racket.gameControllerBase.Get());
  if (!drill || !drill->trainingCheck) return;

  const Plan plan = PlanFor(*drill->trainingCheck, MeetingFor(Drive, stretch).position.x);
  const Vec3 ball = MeetingFor(plan.kind, stretch).position;
  const StrokeTuning& tuning = racket.tuning;
  const float pace = racket.power + (plan.kind == Smash ? tuning.hitPower.z + kSmashStrength : tuning.normalHitPower.z);
  intent.kind = plan.kind;
  intent.strength = plan.kind == Smash ? kSmashStrength : kDriveStrength;
  // The flight takes distance / pace: 3 along at a pace of 6 takes 0.5, so a spot 0.3 to the side
  // needs a side speed of 0.6.
  intent.sideSpeed = (plan.spot.x + aimError - ball.x) * pace / (plan.spot.y - ball.z);
  intent.aimX = plan.hookSide;
}
