#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/math.h"

/// A player's eyes: they see only where the ball was a moment ago, and guess the rest of its flight from that.
/// Positions are those of a player who stands at z < 0.
class BallWatcher {
 public:
  /// A place on the ball's way, and in how many frames it will be there.
  struct Moment {
    Vec3 position;
    int frames;
  };

  explicit BallWatcher(int reactionFrames) : reactionFrames(reactionFrames) {}

  /// Once a frame. `hasLanded` says that the last shot has bounced on the half that it was sent to.
  void Watch(Vec3 position, bool hasLanded);

  bool IsIncoming() const { return seen && seen->velocity.z < -0.5f; }
  float Speed() const { return seen ? glm::length(Vec2(seen->velocity.x, seen->velocity.z)) : 0; }

  /// The stretch over which an incoming ball can be hit: from its bounce on this half until it drops too low or
  /// bounces again. Empty for a ball that is going away.
  std::vector<Moment> Forecast() const;

 private:
  struct Glimpse {
    Vec3 position;
    bool hasLanded;
  };

  struct Flight {
    Vec3 position, velocity, acceleration;
    bool hasLanded;
    int age;
  };

  int reactionFrames;
  std::deque<Glimpse> glimpses;  ///< Oldest first.
  std::optional<Flight> seen;
};
