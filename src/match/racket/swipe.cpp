/*
 * Keeps the last movements, newest first, and reduces them to one swipe.
 */
#include "match/racket/swipe.h"

#include <algorithm>
#include <cmath>

void Swipe::Record(Vec3 movement) {
  std::shift_right(racketPosSave.begin(), racketPosSave.end(), 1);
  racketPosSave.front() = movement;
}

Vec3 Swipe::Difference() const {
  const Vec3 largest = std::ranges::max(racketPosSave, {}, [](Vec3 sample) { return std::abs(sample.z); });
  return largest.z == 0 ? Vec3(0) : Vec3(Newest().x, largest.y, largest.z);
}

Vec3 Swipe::Power(float mathfPower) const {
  // By absolute values a back swipe counts as strength too: 4.5 with x 0.1, z -0.2 gives z 1.8.
  const Vec3 difference = Difference();
  return mathfPower * Vec3(difference.x, 0, 2 * std::abs(difference.x) + std::abs(difference.z));
}
