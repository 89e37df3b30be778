/*
 * Moves the racket models so that they seem to meet the ball, without touching the rackets' own
 * positions. Animator states call `Pull` to ease the `swing` node towards a pose, and the `onHit`
 * events break in with a pose aimed at the ball. The player's model jumps at a hit and then
 * recovers, while the computer's winds up by motion state and follows through for a fixed time.
 * Sparks hang on the same hit event.
 */
#include "scenes/match/racket_swings.h"

#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "match/ball/ball_base.h"
#include "match/camera/camera_move.h"
#include "match/opponent/enemy_racket.h"
#include "match/racket/player_racket.h"
#include "scenes/kit/theme.h"

namespace {

using Motion = EnemyRacket::MotionNumber;

/// An offset and a turn of the model, for a forehand of the computer; a backhand is its mirror image.
struct Pose {
  Vec3 offset{};
  Vec3 angles{};
};

// One stroke of the computer: the animator state's name, the motion that selects it, and the poses
// before and after the hit.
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

constexpr float kFollowThroughSeconds = 0.22f;
/// The share of the way to its pose that the model goes in a frame, which also blends one state into the next.
constexpr float kSwingPull = 0.3f, kIdlePull = 0.1f;

// Covers a share of the remaining way, scaled by the frame's length: 0.3 becomes 0.6 when a frame
// lasts two steps. The clamp makes a very long frame land on the pose instead of overshooting it.
void Pull(Node& swing, const Pose& pose, float share) {
  share = Clamp01(share * Time::Delta() / Time::kStep);
  swing.localPosition = Lerp(swing.localPosition, pose.offset, share);
  swing.localRotation = glm::slerp(swing.localRotation, Euler(pose.angles), share);
}

/// From the racket to the ball, in the racket's space and no further than it can plausibly stretch.
Vec3 TowardsBall(const RacketBase& racket) {
  // The model's own place is subtracted, so the result is the shift that would bring the model
  // itself, not the racket's origin, onto the ball. A ball one unit to the side still gives only
  // 0.3.
  const Vec3 toBall = racket.GetNode().ToLocal(racket.ball->Position()) - racket.RacketModel->localPosition;
  return glm::clamp(toBall, Vec3(-0.3f, -0.25f, -0.2f), Vec3(0.3f, 0.45f, 0.2f));
}

/// The computer's arm. The animator's states wind it up; the hit itself, whenever it comes, lets it through.
class EnemyArm : public Component {
 public:
  explicit EnemyArm(EnemyRacket& racket) : racket(racket) {
    racket.onHit.Add(*this, [this] {
      // The pose is worked out once, at the moment of the hit, because the ball flies off and a
      // later look would drag the model after it.
      followThrough = AtBall(swing->followThrough);
      followThroughEnd = Time::Now() + kFollowThroughSeconds;
    });
  }

  void Wait(float progress, float lean) {
    Move({{0, 0.04f + 0.05f * Swell(progress), 0}, {0, lean, lean / 2}}, kIdlePull);
  }

  void WindUp(const Swing& next) {
    swing = &next;
    Move(AtBall(next.windUp), kSwingPull);
  }

 private:
  // Mirrors a pose where x is negative: the sideways offset and the turns about y and z change
  // sign, the pitch stays. The normal wind-up of 0.1 and {-10, -35, 0} becomes -0.1 and {-10, 35,
  // 0}. The reach to the ball is already in the racket's space, so it is added unmirrored, and
  // without z, which leaves the depth to the pose.
  Pose AtBall(const Pose& pose) const {
    const float side = racket->Position().x < 0 ? -1 : 1;
    return {pose.offset * Vec3(side, 1, 1) + TowardsBall(*racket) * Vec3(1, 1, 0), pose.angles * Vec3(1, side, side)};
  }

  // For as long as the follow-through lasts it overrides whatever pose the current state asks for.
  // It still moves only when a state calls in here, so the animator has to keep running.
  void Move(const Pose& pose, float pull) const {
    Time::Now() < followThroughEnd ? Pull(GetNode(), followThrough, kSwingPull) : Pull(GetNode(), pose, pull);
  }

  Ref<EnemyRacket> racket;
  // Points at the first stroke, so that a hit before any wind-up still has a follow-through.
  const Swing* swing = kSwings;
  Pose followThrough;
  double followThroughEnd = 0;
};

/// Lets the ball show through the player's racket while that hides it before the serve.
class SeeThroughServe : public Component {
 public:
  explicit SeeThroughServe(PlayerRacket& racket) : racket(racket) {}

  void LateUpdate() override {
    const float wanted = !racket->ball->play && HidesBall() ? 0.45f : 1;
    // `MoveTowards` stops exactly on its target, so this comparison holds once the fade is done
    // and spares the search through the model's parts.
    if (alpha == wanted) return;
    alpha = MoveTowards(alpha, wanted, 6 * Time::kStep);
    for (Drawable* part : racket->RacketModel->FindAllBelow<Drawable>()) part->material.color.a = alpha;
  }

 private:
  bool HidesBall() const {
    constexpr float kBladeRadius = 0.13f;
    const Vec3 eye = racket->mainCamea->mainCamera->GetNode().Position();
    // The blade hides the ball if it is nearer to the eye and its middle lies close to the line of
    // sight. The cross product with a unit vector gives that distance: a blade 2 ahead, with the
    // ball 4 ahead and 0.1 aside, is about 0.05 off the line and so hides it.
    const Vec3 toBall = racket->ball->Position() - eye, toBlade = racket->RacketModel->Position() - eye;
    return glm::length(toBlade) < glm::length(toBall) &&
           glm::length(glm::cross(toBlade, glm::normalize(toBall))) < kBladeRadius;
  }

  Ref<PlayerRacket> racket;
  float alpha = 1;
};

}  // namespace

void AnimatePlayerSwing(PlayerRacket& racket, Node& swing) {
  swing.Add<SeeThroughServe>(racket);
  Animator& animator = swing.Add<Animator>();
  animator.State("Ready");
  // Eases back to the empty pose, gently at first and then with a growing share, so that the model
  // is home by the end.
  animator.State("Recover", 0.5f, [&](float t) { Pull(swing, {}, 0.08f + Ease::In(t)); });
  racket.onHit.Add([&] {
    const bool isSoft = racket.hitNumber == HitNumber::Lob || racket.hitNumber == HitNumber::Short;
    const Vec3 toBall = TowardsBall(racket);
    // A single strong pull puts the model most of the way to the ball at once; `Recover` then
    // starts from there. Soft and cut strokes tilt the blade the opposite way from the others.
    Pull(swing, {toBall, {isSoft || racket.cutCheck ? -25 : 15, 0, 0}}, 0.7f);
    animator.Play("Recover");
  });
}

Animator& AnimateEnemySwings(EnemyRacket& racket, Node& swing) {
  EnemyArm& arm = swing.Add<EnemyArm>(racket);
  Animator& animator = swing.Add<Animator>();
  const auto add = [&](const char* name, Motion motion, float seconds, Animator::Pose pose) {
    animator.State(name, seconds, std::move(pose)).Loop().When(EnemyRacket::kMotionParameter, static_cast<int>(motion));
  };
  add("Idle", Motion::Idle, 0.9f, [&](float t) { arm.Wait(t, 0); });
  add("RunLeft", Motion::RunLeft, 0.4f, [&](float t) { arm.Wait(t, 25); });
  add("RunRight", Motion::RunRight, 0.4f, [&](float t) { arm.Wait(t, -25); });
  // `each` refers into the constant table, so both the callback and the pointer that the arm keeps
  // stay valid after the loop.
  for (const Swing& each : kSwings) add(each.name, each.motion, 1, [&](float) { arm.WindUp(each); });
  return animator;
}

void AddHitSparks(RacketBase& racket) {
  const Gradient glow{Color::White(), Theme::kGold, Theme::kOrange.WithAlpha(0)};
  // The sparks hang beside the racket, not below it, so that they do not follow its movement. With
  // a burst of 0 they wait for `Emit`, and the place is set first so that they start at the ball.
  Node& place = racket.GetNode().Parent()->AddChild("HitSparks");
  auto& sparks = place.Add<Particles>(
      ParticleStyle{.burst = 0, .lifetime = 0.22f, .speed = 1.1f, .size = 0.045f, .overLife = glow});
  racket.onHit.Add([&] {
    place.SetPosition(racket.ball->Position());
    sparks.Emit(racket.ball->smashCheck ? 22 : 7);
  });
}
