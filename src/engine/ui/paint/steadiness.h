#pragma once

#include <cstdint>

#include "engine/core/math.h"

/// Tells a value that is being animated from one at rest, so that a picture is not rasterised anew for every frame.
class Steadiness {
 public:
  /// Call once for each drawing.
  bool Holds(Vec2 value);

 private:
  Vec2 last{0, 0};
  std::int64_t lastFrame = -1;
};

/// The scale to rasterise at while the real one is changing: that of an unscaled node, doubled as often as needed.
float StandInScale(float scale);
