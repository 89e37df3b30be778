#pragma once

#include <cstdint>

/// A small generator of random numbers that gives the same run for the same seed on every machine.
/// Effects and tools keep their own, so that they never disturb the game's.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

  std::uint64_t Next();
  /// Uniform in [min, max); `min` when the two are equal.
  int Range(int min, int max);
  /// Uniform in [min, max].
  float Range(float min, float max);
  float Value() { return Range(0.f, 1.f); }

 private:
  std::uint64_t state;
};

/// The game's random source.
namespace Random {

inline RandomSource source;

inline void Seed(std::uint64_t seed) { source = RandomSource(seed); }
inline int Range(int min, int max) { return source.Range(min, max); }
inline float Range(float min, float max) { return source.Range(min, max); }
inline bool CoinFlip() { return Range(0, 2) == 1; }

}  // namespace Random
