#pragma once

#include "engine/core/math.h"

/// The class of a player's stroke. Serves count as `Smash`.
enum class HitNumber { Smash, Normal, Lob, Short };

/// The constants that turn a swipe into a stroke. The `Mathf` ones are divisors of the ball's downward press.
struct StrokeTuning {
  /// The strength of a swipe for each unit that the racket moves in a frame.
  float mathfPower = 4.5f;
  float defaltZPosition = 1.5f;
  float defalsYPosition = 1.1f;
  float smashdefalsZPosition = 1.2f;
  float smashdefalsYPosition = 1.0f;
  float depthPosition = 1.5f;
  float middlePosition = 1.7f;
  float shortPosition = 0.2f;
  /// A gentle touch further from the net than this is a lob; a nearer one drops short.
  float dropShotChengePos = -1.7f;
  Vec3 servePower{0, -3, 2};
  Vec3 hitPower{0, 3.5f, 2};
  Vec3 normalHitPower{0, 1.4f, 3};
  float powerMathf = 400;
  float smashMathf = 500;
  float serveTossAddMathf = 100;
  float serveAddMathf = 150;
  float middleShotMathf = 1500;
  float depthShotMathf = 325;
};

/// The moment at which the racket meets the ball.
struct StrokeContact {
  Vec3 ball{};
  /// The swipe's power: x to the side, z its strength, which is never negative.
  Vec3 addPower{};
  float power = 0;
  float powerRank = 1;
  /// The random sideways speed that a tired player adds.
  float scatter = 0;
};

/// How the ball leaves the racket, for a player who hits towards +z.
struct Stroke {
  HitNumber hitNumber = HitNumber::Smash;
  Vec3 velocity{};
  float downForce = 0;
  float cutForce = 0;
};

/// Swipe strengths up to this lob the ball or drop it short.
inline constexpr float kGentleSwipe = 0.1f;
/// Swipe strengths above this smash.
inline constexpr float kSmashSwipe = 1.5f;

/// The lob, short ball, normal stroke or smash that the swipe's strength calls for.
Stroke RallyStroke(const StrokeContact& contact, const StrokeTuning& tuning);

/// The weak or the strong serve that the swipe's strength calls for.
Stroke ServeStroke(const StrokeContact& contact, bool tossed, const StrokeTuning& tuning);

/// The power of a swipe away from the net: always that of a soft normal stroke.
Vec3 BackSwipePower(Vec3 addPower, float ballX);

/// The kick that a cut gives the ball when it lands, for a player who hits towards +z. `hitAngle` is the heading of
/// the back swipe in degrees: a straight one checks the ball, a slanted one throws it sideways.
Vec3 CutKick(float hitAngle, float spin, bool isServe);
