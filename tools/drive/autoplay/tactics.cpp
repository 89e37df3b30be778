#include "drive/autoplay/tactics.h"

#include <numeric>

#include "scenes/match/court_values.h"

namespace {

using enum StrokeKind;
using Moment = BallWatcher::Moment;

/// A ball sent across the table comes down about this share of the way from where it is met to where it is aimed,
/// since a swipe slants only so far.
constexpr float kCrossLanding = 0.5f;

/// How far from the net each kind of stroke is best played.
float FavouriteDepth(StrokeKind kind) {
  switch (kind) {
    case Lob: return 1.9f;
    case Short:
    case Smash: return 1.4f;
    default: return 1.6f;
  }
}

bool Suits(StrokeKind kind, const Situation& situation) {
  const Vec3 ball = MeetingFor(kind, situation.stretch).position;
  if (kind == Smash) return ball.y > 0.95f;
  if (kind == Drive || kind == Curve) return true;
  // The others fly straight ahead, so there must be table there.
  if (!situation.table.IsSafe(ball.x, kind == Short ? TableSight::kShort : TableSight::kDeep)) return false;
  if (kind == Lob) return ball.z < -1.8f;
  return kind == Short ? ball.z > -1.6f : std::abs(ball.x) < 0.65f;
}

StrokeKind ChooseKind(const Situation& situation, const Skill& skill, RandomSource& random) {
  auto weights = skill.taste;
  for (std::size_t kind = 0; kind < weights.size(); ++kind) {
    if (!Suits(static_cast<StrokeKind>(kind), situation)) weights[kind] = 0;
  }
  std::partial_sum(weights.begin(), weights.end(), weights.begin());
  if (weights.back() == 0) return Drive;
  return static_cast<StrokeKind>(std::ranges::upper_bound(weights, random.Range(0, weights.back())) - weights.begin());
}

}  // namespace

float Noise(RandomSource& random) {
  float sum = 0;
  for (int i = 0; i < 6; ++i) sum += random.Range(-1.f, 1.f);
  return sum / std::sqrt(2.f);
}

Intent ChooseIntent(const Situation& situation, const Skill& skill, RandomSource& random) {
  Intent intent{ChooseKind(situation, skill, random)};
  intent.strength = intent.kind == Smash ? random.Range(1.7f, 2.4f) : random.Range(0.6f, 1.1f);

  const bool goesLeft = situation.opponentX + random.Range(-0.2f, 0.2f) > 0;
  float openX = (goesLeft ? -1 : 1) * skill.aimWidth * random.Range(0.5f, 1.f);
  // Where the table has a gap on the way across, short of the spot aimed at, the ball is played down its own side.
  const float metX = MeetingFor(intent.kind, situation.stretch).position.x;
  const float landingX = Lerp(metX, openX, kCrossLanding);
  if (std::abs(landingX) < std::abs(openX) && !situation.table.IsSafe(landingX, TableSight::kDeep)) openX = -openX;
  intent.aimX = situation.table.Safest(openX, TableSight::kDeep) + skill.aimError * Noise(random);

  const float run = std::abs(metX - situation.ownX);
  const float difficulty = std::max(situation.ballSpeed / 3, 1.f) + run / 2;
  intent.placeError = skill.placeError * difficulty * Noise(random);
  intent.timingError = static_cast<int>(std::lround(skill.timingError * Noise(random)));
  return intent;
}

Moment MeetingFor(StrokeKind kind, std::span<const Moment> stretch) {
  // Not straight off the bounce, and with some frames in hand before the ball is lost.
  constexpr std::ptrdiff_t kRise = 8, kSpare = 5;
  const auto deepEnough =
      std::ranges::find_if(stretch, [&](Moment at) { return -at.position.z >= FavouriteDepth(kind); });
  const std::ptrdiff_t latest = std::max(std::ssize(stretch) - 1 - kSpare, std::ssize(stretch) / 2);
  return stretch[std::min(std::max(deepEnough - stretch.begin(), kRise), latest)];
}

Vec2 SwipeStep(float strength, float sideSpeed) {
  const StrokeTuning& tuning = CourtValues::kStrokes;
  constexpr float kMostSlant = 0.4f;
  const float side = strength * std::clamp(sideSpeed / (tuning.hitPower.z + strength), -kMostSlant, kMostSlant);
  return Vec2(side, strength - 2 * std::abs(side)) / tuning.mathfPower;
}

Vec2 StrokeStep(const Intent& intent, Vec3 ball) {
  constexpr float kDrawBack = 0.015f;
  if (intent.sideSpeed) return SwipeStep(intent.strength, *intent.sideSpeed);
  switch (intent.kind) {
    case Lob:
    case Short: return {};
    case Cut: return {0, -kDrawBack};
    case SideCut: return {ball.x > 0 ? kDrawBack : -kDrawBack, -kDrawBack};
    case Smash: return SwipeStep(intent.strength, (intent.aimX - ball.x) * (2.5f + intent.strength) / (1.1f - ball.z));
    case Curve:  // It starts down the middle and bends to the side.
      return SwipeStep(intent.strength, (intent.aimX / 3 - ball.x) / 0.75f);
    default: return SwipeStep(intent.strength, (intent.aimX - ball.x) / 0.75f);
  }
}
