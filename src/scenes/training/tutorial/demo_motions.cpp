#include "scenes/training/tutorial/demo_motions.h"

#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "match/ball/ball_base.h"
#include "match/flow/game_controller_base.h"
#include "training/rackets/demo_player_racket.h"
#include "training/tutorial/lessons.h"

namespace {

using Step = TutorialCheck::TutorialMenu;

/// Where across the table the fed ball arrives.
constexpr float kBallX = 0.38f;
constexpr float kStanceSeconds = 0.8f;
/// A swipe is held until the ball has landed, since a curve bends by where the racket is.
constexpr float kHoldUntil = 1.2f, kSwingSeconds = 1.7f;

/// One stroke, as spots (x, z) over the seconds from when the ball passes `cueDepth`.
struct Motion {
  Step step;
  float cueDepth;
  CurveOf<Vec2> path;
};

const Motion kMotions[] = {
    {Step::Hit, -1.1f, {{0, {kBallX, -2}}, {0.2f, {kBallX, -1.15f}}, {0.35f, {kBallX, -0.9f}, Ease::Out}}},
    {Step::Smash, -1.3f, {{0, {kBallX, -2.1f}}, {0.1f, {kBallX, -0.6f}}, {0.2f, {kBallX, -0.3f}, Ease::Out}}},
    {Step::Curve, -1.1f, {{0, {kBallX, -2}}, {0.15f, {kBallX, -1.35f}}, {0.35f, {-0.5f, -1.3f}, Ease::Out}}},
    {Step::Cut, -0.85f, {{0, {kBallX, -1.25f}}, {0.55f, {kBallX, -2}}}},
    {Step::Stop, -1, {{0, {kBallX, -1.25f}}}},
    {Step::Serve, 0, {{0.3f, {0, -2}}, {0.45f, {0, -1.05f}}, {0.6f, {0, -0.8f}, Ease::Out}}},
};

std::string TriggerOf(Step step) { return kLessons[static_cast<int>(step)].demoTrigger; }

Vec2 Home(const DemoPlayerRacket& racket) { return {racket.startRacketPosition.x, racket.startRacketPosition.z}; }

void MoveTo(DemoPlayerRacket& racket, Vec2 spot) {
  racket.GetNode().SetPosition({spot.x, racket.startRacketPosition.y, spot.y});
}

/// The racket takes its stance, waits for the ball, swings and goes home.
void AddStroke(Animator& animator, DemoPlayerRacket& racket, const Motion& motion) {
  const std::string stance = TriggerOf(motion.step), wait = stance + " Wait", swing = stance + " Swing";
  const auto takeStance = [&](float t) { MoveTo(racket, Eased(Home(racket), motion.path(0), t, Ease::InOut)); };
  const auto awaitBall = [&, swing](float) {
    const bool isDue = !racket.gameControllerBase->serveInterval && racket.ball->Position().z < motion.cueDepth;
    if (isDue) animator.SetTrigger(swing);
  };
  animator.State(stance, kStanceSeconds, takeStance).Then(wait);
  animator.State(wait, 1, awaitBall).Loop();
  animator.State(swing, kSwingSeconds, [&](float t) {
    const float seconds = t * kSwingSeconds;
    MoveTo(racket,
           Eased(motion.path(seconds), Home(racket), InverseLerp(kHoldUntil, kSwingSeconds, seconds), Ease::InOut));
  });
}

}  // namespace

Animator& AnimateDemoRacket(DemoPlayerRacket& racket) {
  auto& animator = racket.GetNode().Add<Animator>();
  const auto figureOfEight = [&racket](float t) {
    MoveTo(racket, Home(racket) + Vec2(0.5f * std::sin(2 * kPi * t), 0.25f * std::sin(4 * kPi * t)));
  };
  animator.State(TriggerOf(Step::Move), 3.5f, figureOfEight).Loop();
  for (const Motion& motion : kMotions) AddStroke(animator, racket, motion);
  return animator;
}
