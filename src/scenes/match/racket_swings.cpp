#include "scenes/match/racket_swings.h"

#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "match/ball/ball_base.h"
#include "match/opponent/enemy_racket.h"
#include "match/racket/player_racket.h"

namespace {

using Motion = EnemyRacket::MotionNumber;

/// An offset and a turn of the model, for a forehand of the computer; a backhand is its mirror image.
struct Pose {
  Vec3 offset{};
  Vec3 angles{};
};

struct Swing {
  const char* name;
  Motion motion;
  Pose windUp, followThrough;
};

constexpr Swing kSwings[] = {
    {"Normal", Motion::Normal, {{0.1f, -0.08f, 0.2f}, {-10, -35, 0}}, {{-0.18f, 0.2f, -0.3f}, {-35, 40, 25}}},
    {"Smash", Motion::Smash, {{0.16f, 0.22f, 0.3f}, {20, -45, -15}}, {{-0.3f, -0.04f, -0.5f}, {-60, 55, 45}}},
    {"Curve", Motion::Curve, {{0.28f, -0.04f, 0.12f}, {0, -55, -20}}, {{-0.45f, 0.14f, -0.15f}, {-15, 70, 50}}},
    {"Stop", Motion::Stop, {{0, -0.04f, 0.08f}, {25, 0, 0}}, {{0, 0.06f, -0.14f}, {45, 0, 0}}},
    {"Cut", Motion::Cut, {{0.1f, 0.26f, 0.16f}, {25, -20, -15}}, {{-0.14f, -0.12f, -0.28f}, {70, 25, 20}}},
};

constexpr float kSwingSeconds = 0.2f;
constexpr float kWindUpShare = 0.45f;
/// The share of the way to its pose that the model goes in a frame, which also blends one state into the next.
constexpr float kSwingPull = 0.5f, kIdlePull = 0.1f;

void Pull(Node& swing, const Pose& pose, float share) {
  swing.localPosition = Lerp(swing.localPosition, pose.offset, share);
  swing.localRotation = glm::slerp(swing.localRotation, Euler(pose.angles), share);
}

/// From the racket to the ball, in the racket's space and no further than it can plausibly stretch.
Vec3 TowardsBall(const RacketBase& racket) {
  const Vec3 toBall = racket.GetNode().ToLocal(racket.ball->Position()) - racket.RacketModel->localPosition;
  return glm::clamp(toBall, Vec3(-0.3f, -0.25f, -0.2f), Vec3(0.3f, 0.45f, 0.2f));
}

Pose SwingPose(const Swing& swing, float progress, const EnemyRacket& racket) {
  const Pose& key = progress < kWindUpShare ? swing.windUp : swing.followThrough;
  const float side = racket.Position().x < 0 ? -1 : 1;
  return {key.offset * Vec3(side, 1, 1) + TowardsBall(racket) * Vec3(1, 1, 0), key.angles * Vec3(1, side, side)};
}

}  // namespace

void AnimatePlayerSwing(PlayerRacket& racket, Node& swing) {
  Animator& animator = swing.Add<Animator>();
  animator.State("Ready");
  animator.State("Recover", 0.5f, [&](float t) { Pull(swing, {}, 0.08f + Ease::In(t)); });
  racket.onHit.Add([&] {
    const bool isSoft = racket.hitNumber == HitNumber::Lob || racket.hitNumber == HitNumber::Short;
    const Vec3 toBall = TowardsBall(racket);
    Pull(swing, {toBall, {isSoft || racket.cutCheck ? -40 : 25, 0, 0}}, 0.7f);
    animator.Play("Recover");
  });
}

Animator& AnimateEnemySwings(EnemyRacket& racket, Node& swing) {
  Animator& animator = swing.Add<Animator>();
  const auto add = [&](const char* name, Motion motion, float seconds, Animator::Pose pose) -> Animator::Clip& {
    return animator.State(name, seconds, std::move(pose)).When(EnemyRacket::kMotionParameter, static_cast<int>(motion));
  };
  const auto bob = [&](float lean) {
    return [&swing, lean](float t) { Pull(swing, {{0, 0.04f + 0.05f * Swell(t), 0}, {0, lean, lean / 2}}, kIdlePull); };
  };

  add("Idle", Motion::Idle, 0.9f, bob(0)).Loop();
  add("RunLeft", Motion::RunLeft, 0.4f, bob(25)).Loop();
  add("RunRight", Motion::RunRight, 0.4f, bob(-25)).Loop();
  for (const Swing& each : kSwings) {
    add(each.name, each.motion, kSwingSeconds, [&](float t) { Pull(swing, SwingPose(each, t, racket), kSwingPull); });
  }
  return animator;
}
