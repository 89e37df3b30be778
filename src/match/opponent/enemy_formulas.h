#pragma once

#include "match/ball/shot.h"
#include "match/racket/strokes.h"

/// The constants that shape the computer's shots. The `Mathf` ones are divisors of the ball's downward press.
struct EnemyTuning {
  Vec3 servePower{};
  Vec3 hitPower{0, 3, -3};
  float powerMathf = 100;
  float smashMathf = 500;
  float fastAddMathf = 100;
  /// Scales every opponent's running speed.
  float speedMathf = 0.7f;
};

/// The moment at which the computer's racket meets the ball.
struct EnemyContact {
  Vec3 ball;
  float racketZ;
  float power;
  float powerRank;
};

/// How far behind the net the computer expects to meet a shot. `hasBackspin` is a force that slows it in flight.
float MeetingDepth(const Shot& shot, HitNumber hitNumber, bool isCut, bool hasBackspin);

/// The sideways step that it adds for the kick of a side cut, misjudged by up to (100 - `cutTake`) percent.
float SideCutStep(float kickX, float cutTake);

/// The base velocity of a return, with more lift for a low ball.
Vec3 LiftedHitPower(float ballHeight, const EnemyTuning& tuning);

/// The press that brings a return down on the table.
float ReturnPress(const EnemyContact& contact, bool isSpeedShot, const EnemyTuning& tuning);

/// An aimed return, flattened for a high ball and softened close to the net.
Vec3 FitReturn(Vec3 velocity, const EnemyContact& contact, bool isCut);

/// Rolls for a mishit, which low levels, tiredness, hard balls and odd bounces all make likelier.
bool RollMiss(int level, float fitness, bool isHardBall, bool isIrregularBound);
