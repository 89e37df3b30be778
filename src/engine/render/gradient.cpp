/*
 * Finds a gradient's colour by blending the two neighbours of a position.
 */
#include "engine/render/gradient.h"

#include "engine/core/math.h"

Color Gradient::At(float position) const {
  const std::size_t last = colors.size() - 1;
  const float scaled = Clamp01(position) * static_cast<float>(last);
  const auto before = static_cast<std::size_t>(scaled);
  // With three colours, 0.75 scales to 1.5, halfway from colors[1] to colors[2]; at 1 both indices
  // are the last.
  return Lerp(colors[before], colors[std::min(before + 1, last)], scaled - static_cast<float>(before));
}
