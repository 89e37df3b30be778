#pragma once

#include "match/opponent/enemy_formulas.h"
#include "match/racket/strokes.h"

/// The values that make the rules play table tennis. They hang together: run scripts/balance after changing any.
namespace CourtValues {

inline constexpr float kBallRadius = 0.02f;
inline constexpr float kBallMass = 0.0032f;
inline constexpr float kServeHeight = 1;

/// With this `mathfPower` a relaxed swipe drives the ball and a flick of the wrist smashes it. The serve is flat
/// enough for a toss that is struck too late to find the net.
/// A drive or a smash leaves the racket as fast wherever it meets the ball, so the nearer the net it is struck, the
/// harder its depth press must bring it down: with these two divisors a backspin ball that dies a metre from the net
/// can still be driven onto the table, where larger ones sent nearly all such strokes long.
inline constexpr StrokeTuning kStrokes{
    .mathfPower = 6.5f, .shortPosition = 0.8f, .servePower = {0, -2, 2}, .middleShotMathf = 325, .depthShotMathf = 250};
inline constexpr Vec3 kPlayerStart{0, 0.95f, -1.7f};

inline constexpr EnemyTuning kEnemyShots{.servePower = {0, -2.5f, -2.5f},
                                         .hitPower = {0, 2, -2.8f},
                                         .powerMathf = 130,
                                         .smashMathf = 350,
                                         .fastAddMathf = 80,
                                         .speedMathf = 0.75f};
inline constexpr Vec3 kEnemyStart{0, 0.95f, 1.9f};
/// It reaches further behind the racket than in front, for a slow ball that lands deeper than expected.
inline constexpr Vec3 kEnemyReach{0.45f, 1.6f, 0.65f}, kEnemyReachCentre{0, 0, 0.15f};

/// The finger steers on a plane at this height, below the racket, so that it does not hide the racket.
inline constexpr float kTouchHeight = 0.78f;
inline constexpr int kTouchLayer = 8;

inline constexpr Vec3 kCameraBase{0, 2.4f, -3.1f};
inline constexpr float kCameraPitch = 33;
inline constexpr float kCameraFieldOfView = 64;
inline constexpr float kCameraGlideDepth = -1.8f;
/// The glide must be over before the ball arrives, or it would move the racket under a resting finger.
inline constexpr float kCameraGlidesPerSecond = 2;

/// Rackets are drawn larger than life, like the ball, and the distant one more so.
inline constexpr float kPlayerRacketScale = 1.2f, kEnemyRacketScale = 1.65f;
/// The player's racket leans towards the net by this many degrees, to show its face to the camera above it.
inline constexpr float kPlayerRacketLean = 30;

}  // namespace CourtValues
