#pragma once

#include <optional>

#include "engine/core/math.h"

/// What the other side sees of a shot one frame after the hit, and reads its course from.
struct Shot {
  Vec3 hitPos;
  /// How far the ball has come since the hit.
  Vec3 movePos;
  /// The velocity that the hit gave it.
  Vec3 hitPower;

  /// Where a straight flight crosses the depth `z`; nothing for a ball that is not moving along the table.
  std::optional<float> CrossingX(float z) const {
    if (movePos.z == 0) return std::nullopt;
    return hitPos.x + movePos.x * (z - (hitPos.z + movePos.z)) / movePos.z;
  }
};

/// The direction of a movement over the table in degrees: 0 towards +z, 90 towards +x.
inline float Heading(Vec3 movement) { return std::atan2(movement.x, movement.z) * kRadToDeg; }
