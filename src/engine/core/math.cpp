/*
 * Converts between rotations and angles, and intersects rectangles. `EulerAngles` and
 * `LookRotation` both rely on the order in which `Euler` multiplies.
 */
#include "engine/core/math.h"

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  // The rightmost factor acts first: z, x, then y.
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float cosPitch = std::hypot(m[0][1], m[1][1]);
  const float pitch = std::atan2(-m[2][1], cosPitch);
  // Looking straight up or down, yaw and roll are the same turn: call it all yaw.
  Vec3 angles = cosPitch > 1e-4f ? Vec3(pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                                 : Vec3(pitch, std::atan2(-m[0][2], m[0][0]), 0);
  angles *= kRadToDeg;
  // -90 becomes 270, but -0.0005 becomes 0, so that rounding noise does not show up as nearly 360.
  for (int i = 0; i < 3; ++i) angles[i] = angles[i] < -1e-3f ? angles[i] + 360 : std::max(angles[i], 0.f);
  return angles;
}

Quat LookRotation(Vec3 forward) {
  const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
  return Euler(Vec3(pitch, std::atan2(forward.x, forward.z), 0) * kRadToDeg);
}

Rect Rect::Intersect(const Rect& other) const {
  const Vec2 low = glm::max(Min(), other.Min());
  // Rectangles that do not meet would get a negative extent; it is held at 0, so the result is
  // empty.
  const Vec2 extent = glm::max(glm::min(Max(), other.Max()) - low, Vec2());
  return {low.x, low.y, extent.x, extent.y};
}
