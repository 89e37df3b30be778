/*
 * Shrinks the picture by repeated halving, then enlarges it back through the same sizes.
 */
#include "shell/widgets/blur.h"

#include <vector>

CameraImage Blur::Apply(CameraImage source) {
  constexpr int kSmallestSide = 4;
  std::vector<CameraImage> halvings;
  CameraImage image = source;
  // An _iteration of 2.5 passes at 0, 1 and 2, giving three halvings.
  while (_iteration > static_cast<float>(halvings.size()) && std::min(image.Width(), image.Height()) >= kSmallestSide) {
    image = halvings.emplace_back(image.Resampled(image.Width() / 2, image.Height() / 2));
  }
  // Starts below the smallest picture and ends at the first halving, half the source's size.
  for (int step = static_cast<int>(halvings.size()) - 2; step >= 0; --step) {
    image = image.Resampled(halvings[step].Width(), halvings[step].Height());
  }
  return image;
}
