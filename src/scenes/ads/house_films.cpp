#include "scenes/ads/house_films.h"

#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"
#include "scenes/props/arena.h"
#include "scenes/props/ball_model.h"
#include "scenes/props/rackets.h"
#include "scenes/props/table.h"

namespace {

constexpr int kRacketCount = 40;

constexpr float kFilmSeconds = 6;
constexpr float kShotSeconds = 0.75f;
constexpr float kBaseline = 1.55f;
constexpr float kHitHeight = 1.05f;
/// The share of a shot's way at which it lands.
constexpr float kBounce = 0.72f;

/// Steps through the catalogue so that neighbours look unlike each other.
int RacketOf(int number) { return (kRacketCount - 1 + number * 29) % kRacketCount; }

void Film(Node& set, float seconds, Animator::Pose pose) {
  set.Add<Animator>(Animator::Clock::Unscaled).State("Film", seconds, std::move(pose)).Loop();
}

/// Where stroke number `shot` is played; the even ones at player 1's end.
Vec3 HitPoint(int shot) {
  return {0.5f * std::sin(static_cast<float>(shot) * 2.2f), kHitHeight, shot % 2 == 0 ? -kBaseline : kBaseline};
}

/// `time` counts in shots.
Vec3 BallAt(float time) {
  const int shot = static_cast<int>(std::floor(time));
  const float t = time - std::floor(time);
  Vec3 ball = Lerp(HitPoint(shot), HitPoint(shot + 1), t);
  const float landing = kTableHeight + 0.03f;
  if (t < kBounce) {
    const float arc = t / kBounce;
    ball.y = Lerp(kHitHeight, landing, arc) + arc * (1 - arc);
  } else {
    ball.y = Eased(landing, kHitHeight, InverseLerp(kBounce, 1, t), Ease::Out);
  }
  return ball;
}

/// The racket that plays stroke number `firstShot` and every second one after it.
void PoseRacket(Node& racket, int firstShot, float time) {
  const float rounds = (time - static_cast<float>(firstShot)) / 2;
  const int last = firstShot + 2 * static_cast<int>(std::floor(rounds));
  const float t = rounds - std::floor(rounds);
  const float forward = firstShot == 0 ? 1 : -1;
  // Follows through after a stroke, and draws back before the next.
  const float swing = std::sin(2 * kPi * t) * (1 - 0.7f * Swell(t));
  racket.localPosition = Eased(HitPoint(last), HitPoint(last + 2), t, Ease::InOut) +
                         Vec3(0, 0.18f * swing, forward * (0.3f * swing - 0.04f));
  racket.SetLocalEuler({forward * (12 + 35 * swing), 25 * swing, forward * (40 - 30 * swing)});
}

}  // namespace

void StageRacketFan(Node& set, int edition) {
  AddCamera(set, {0, -0.03f, -0.85f}, {0, -0.03f, 0}, 26);
  for (const int place : {-1, 1, 0}) {
    Node& racket = BuildRacket(set, RacketOf(edition * 3 + (place + 3) % 3));
    const auto side = static_cast<float>(place);
    Film(racket, 4, [&racket, side](float t) {
      const float sway = std::sin(2 * kPi * t + side);
      racket.localPosition = {0.135f * side, 0.02f - 0.03f * side * side + 0.006f * sway, 0.09f * side * side};
      racket.SetLocalEuler({0, 20 * sway, -26 * side});
    });
  }
}

void StageRally(Node& set, int edition) {
  AddArena(set);
  AddTable(set);
  // This table must not meet the ball of a match under the ad.
  for (Collider* collider : set.FindAllBelow<Collider>()) collider->SetEnabled(false);

  for (const int side : {0, 1}) {
    Node& racket = BuildRacket(set, RacketOf(edition * 2 + side));
    racket.localScale = Vec3(1.7f);
    Film(racket, kFilmSeconds, [&racket, side](float t) { PoseRacket(racket, side, t * kFilmSeconds / kShotSeconds); });
  }

  // A real trail fades in game time, so smaller balls follow in its place.
  constexpr int kTail = 9;
  for (int i = 0; i < kTail; ++i) {
    Node& ball = set.AddChild("Ball");
    AddBallModel(ball);
    const auto behind = static_cast<float>(i);
    ball.localScale = Vec3(i == 0 ? 1.1f : 0.75f * (1 - behind / kTail));
    Film(ball, kFilmSeconds,
         [&ball, behind](float t) { ball.localPosition = BallAt(t * kFilmSeconds / kShotSeconds - 0.014f * behind); });
  }

  Node& shadow = AddBallShadow(set).GetNode();
  Node& crane = set.AddChild("Crane");
  AddCamera(crane, {0, 2.1f, -4.5f}, {0, 0.8f, 0}, 46);
  Film(set, kFilmSeconds, [&shadow, &crane](float t) {
    const Vec3 ball = BallAt(t * kFilmSeconds / kShotSeconds);
    shadow.localPosition = {ball.x, kTableHeight + 0.003f, ball.z};
    shadow.SetActive(kTableTop.Contains({ball.x, ball.z}));
    crane.SetLocalEuler({0, Eased(-44.f, 36.f, t, Ease::InOut), 0});
  });
}
