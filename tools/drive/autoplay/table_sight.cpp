/*
 * Judges where a ball may come down by probing the table's surface at a grid of points, and shifts
 * a wanted x sideways to where more of them hit.
 */
#include "drive/autoplay/table_sight.h"

#include "match/ball/table_surface.h"

float TableSight::Footing(float x, Depths depths, float margin) const {
  constexpr int kAlong = 4, kAcross = 5;
  int found = 0;
  for (int along = 0; along < kAlong; ++along) {
    for (int across = 0; across < kAcross; ++across) {
      // For x 0.5 and margin 0.15 the five columns run from 0.35 to 0.65.
      const Vec3 spot(Lerp(x - margin, x + margin, static_cast<float>(across) / (kAcross - 1)), 0,
                      Lerp(depths.from, depths.to, static_cast<float>(along) / (kAlong - 1)));
      found += TableHeightAt(spot * facing).has_value();
    }
  }
  return static_cast<float>(found) / (kAlong * kAcross);
}

float TableSight::Safest(float wantedX, Depths depths) const {
  constexpr float kMargin = 0.15f, kStep = 0.07f;
  constexpr int kSteps = 16;
  float best = wantedX, bestFooting = Footing(wantedX, depths, kMargin);
  // Looks up to 1.12 to either side and ends early once all 20 points hit. Only a strictly better
  // footing replaces the best, so the nearer x wins a tie.
  for (int step = 1; step <= kSteps && bestFooting < 1; ++step) {
    for (const float side : {-1.f, 1.f}) {
      const float x = wantedX + side * kStep * static_cast<float>(step);
      if (const float footing = Footing(x, depths, kMargin); footing > bestFooting) {
        best = x;
        bestFooting = footing;
      }
    }
  }
  return best;
}
