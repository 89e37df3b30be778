/*
 * Steps a 64-bit state and scrambles it; both ranges draw exactly one number, except for an
 * integer range with equal ends, which draws none.
 */
#include "engine/core/random.h"

#include <cstdlib>

std::uint64_t RandomSource::Next() {
  std::uint64_t z = state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

int RandomSource::Range(int min, int max) {
  if (min == max) return min;
  const std::int64_t span = std::int64_t{max} - min;
  // A reversed range counts down: `Range(5, 2)` gives 5, 4 or 3.
  const auto steps = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + steps : min - steps);
}

float RandomSource::Range(float min, float max) {
  constexpr int kSteps = (1 << 24) - 1;
  return min + (max - min) * (static_cast<float>(Next() >> 40) / kSteps);
}
