#pragma once

#include <array>

#include "engine/core/math.h"

/// Remembers how the racket moved in the last five frames, and reads a swipe from that.
class Swipe {
 public:
  /// Adds this frame's movement and forgets the oldest.
  void Record(Vec3 movement);
  void Clear() { racketPosSave.fill(Vec3(0)); }

  Vec3 Newest() const { return racketPosSave.front(); }
  /// The newest sideways movement with the largest recent movement along the table; zero when there was none along it.
  Vec3 Difference() const;
  /// What the swipe adds to a stroke: x to the side, z its strength.
  Vec3 Power(float mathfPower) const;

 private:
  std::array<Vec3, 5> racketPosSave{};
};
