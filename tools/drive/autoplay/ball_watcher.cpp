/*
 * Estimates a flight from glimpses that are reactionFrames old, then steps it forward to list
 * where the ball can be hit. Watch runs once a frame and keeps the last smooth flight in `seen`,
 * adding to its age; Forecast reads that without changing it. While a hit or bounce lies within
 * the four oldest glimpses, the earlier flight stays in place.
 */
#include "drive/autoplay/ball_watcher.h"

#include "engine/core/time.h"
#include "match/ball/table_frame.h"
#include "scenes/props/table.h"

namespace {

// What anyone learns about the ball by playing.
constexpr float kRestHeight = TableFrame::kTop + 0.02f;
constexpr float kBounce = 0.76f;
constexpr float kSlowestBall = 1;
constexpr float kLowestHit = 0.85f;

/// A sharper change of speed was a hit or a bounce, and says nothing about the flight.
constexpr float kSmoothAcceleration = 20;
constexpr int kLongestFlight = 3 * Time::kFramesPerSecond;

}  // namespace

void BallWatcher::Watch(Vec3 position, bool hasLanded) {
  glimpses.push_back({position, hasLanded});
  if (seen) ++seen->age;
  if (std::ssize(glimpses) < reactionFrames + 4) return;

  const auto velocityAt = [&](int i) { return (glimpses[i].position - glimpses[i - 1].position) / Time::kStep; };
  const Vec3 acceleration = (velocityAt(3) - velocityAt(2)) / Time::kStep;
  const Vec3 before = (velocityAt(2) - velocityAt(1)) / Time::kStep;
  if (glm::length(acceleration) < kSmoothAcceleration && glm::distance(acceleration, before) < 1) {
    // A difference of two positions gives the speed midway between them, so half a step of
    // acceleration brings it up to the newest of the four.
    const Vec3 velocity = velocityAt(3) + acceleration * Time::kStep / 2.f;
    seen = Flight{glimpses[3].position, velocity, acceleration, glimpses[3].hasLanded, reactionFrames};
  }
  glimpses.pop_front();
}

std::vector<BallWatcher::Moment> BallWatcher::Forecast() const {
  std::vector<Moment> stretch;
  if (!IsIncoming()) return stretch;

  auto [position, velocity, acceleration, hasLanded, age] = *seen;
  for (int frame = 1; frame < kLongestFlight; ++frame) {
    position += (velocity + acceleration * Time::kStep / 2.f) * Time::kStep;
    velocity += acceleration * Time::kStep;
    velocity.z = std::min(velocity.z, -kSlowestBall);

    // It gets ready for a ball that may just clip the edge.
    const bool isOverTable = Rect::Around({}, kTableTop.Size() + 0.2f).Contains({position.x, position.z});
    const bool isDown = velocity.y < 0 && position.y < (hasLanded ? kLowestHit : kRestHeight);
    if (isDown && (hasLanded || !isOverTable)) break;
    if (isDown) {
      // The overshoot is mirrored and scaled by the bounce: a ball 0.05 too low ends 0.038 above
      // the rest height.
      position.y += (kRestHeight - position.y) * (1 + kBounce);
      velocity.y *= -kBounce;
      hasLanded = position.z < 0;
    }
    // Frames are counted from now: a place 30 frames along a flight glimpsed 12 frames ago is 18
    // away.
    if (hasLanded) stretch.push_back({position, frame - age});
  }
  return stretch;
}
