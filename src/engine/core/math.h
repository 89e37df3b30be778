#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z away from the viewer. Vectors start at zero, rotations at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

/// The value a fraction `t` of the way from `from` to `to`; `t` is held to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// How far `value` lies from `from` towards `to`, held to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
  return from + std::clamp(to - from, -maxStep, maxStep);
}

/// The same angle within -180..180 degrees.
inline float SignedAngle(float degrees) { return std::remainder(degrees, 360.f); }

inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// The rotation by these angles in degrees, applied z, then x, then y. Positive x looks down.
Quat Euler(Vec3 degrees);

/// The angles that `Euler` turns into this rotation, each within 0..360.
Vec3 EulerAngles(Quat rotation);

/// The rotation that turns +z towards `forward`, keeping the horizon level.
Quat LookRotation(Vec3 forward);

/// An upright rectangle, from its lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Around(Vec2 center, Vec2 size) { return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Rect Intersect(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};
