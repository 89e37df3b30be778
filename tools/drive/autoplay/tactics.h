#pragma once

#include <span>

#include "drive/autoplay/ball_watcher.h"
#include "drive/autoplay/skill.h"
#include "drive/autoplay/table_sight.h"
#include "engine/core/random.h"

/// What a player means to do with one ball, and the errors that it will make in doing it.
struct Intent {
  StrokeKind kind = StrokeKind::Drive;
  /// The strength of the swipe.
  float strength = 0;
  /// Where across the far half the ball should land.
  float aimX = 0;
  /// For a shot at a drill's target: how fast the ball should move sideways. `aimX` then only says which way to hook.
  std::optional<float> sideSpeed{};
  float placeError = 0;
  int timingError = 0;
};

/// What a player sees when it makes up its mind.
struct Situation {
  /// Where the ball can be hit; never empty.
  std::span<const BallWatcher::Moment> stretch;
  float ballSpeed;
  float ownX, opponentX;
  TableSight table;
};

/// Roughly normal, with a standard deviation of 1.
float Noise(RandomSource& random);

Intent ChooseIntent(const Situation& situation, const Skill& skill, RandomSource& random);

/// The best moment of the stretch for that kind of stroke.
BallWatcher::Moment MeetingFor(StrokeKind kind, std::span<const BallWatcher::Moment> stretch);

/// The racket's movement (x, z) in each frame of a swipe of that strength which gives the ball `sideSpeed`.
Vec2 SwipeStep(float strength, float sideSpeed);

/// The racket's movement in each frame of the stroke, for a ball met at `ball`.
Vec2 StrokeStep(const Intent& intent, Vec3 ball);
