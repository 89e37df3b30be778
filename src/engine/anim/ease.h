#pragma once

#include <cmath>

#include "engine/core/math.h"

/// Maps progress from 0 to 1 to the part of the way that has been covered.
using Easing = float (*)(float);

/// "In" starts slowly and "Out" ends slowly. Each takes any progress and holds it to 0..1.
namespace Ease {

constexpr float Linear(float t) { return Clamp01(t); }
/// Stays put, and jumps at the end.
constexpr float Hold(float t) { return t < 1 ? 0 : 1; }
constexpr float In(float t) { return Linear(t) * Linear(t); }
constexpr float Out(float t) { return 1 - In(1 - t); }
constexpr float InOut(float t) { return In(t) * (3 - 2 * Linear(t)); }
constexpr float InCubic(float t) { return In(t) * Linear(t); }
constexpr float OutCubic(float t) { return 1 - InCubic(1 - t); }
/// Draws back by a tenth before it goes.
constexpr float InBack(float t) { return InCubic(t) + 1.70158f * (InCubic(t) - In(t)); }
/// Overshoots by a tenth before it settles.
constexpr float OutBack(float t) { return 1 - InBack(1 - t); }
/// Lands like a dropped ball.
inline float OutBounce(float t) { return 1 - In(1 - t) * std::abs(std::cos(In(t) * 3.5f * kPi)); }

}  // namespace Ease

/// From `from` to `to`. Unlike `Lerp`, it follows an easing that overshoots.
template <class T>
constexpr T Eased(const T& from, const T& to, float t, Easing easing) {
  return from + (to - from) * easing(t);
}

/// One smooth swing from 0 up to 1 and back as `t` goes from 0 to 1, for pulses and bobbing.
inline float Swell(float t) { return 0.5f - 0.5f * std::cos(2 * kPi * t); }
