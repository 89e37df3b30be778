/*
 * Compares each drawn value with the one before it, and rounds a changing scale to doublings of
 * the screen's own.
 */
#include "engine/ui/paint/steadiness.h"

#include "engine/core/time.h"
#include "engine/device/screen.h"

namespace {

/// A drawing longer ago than this says nothing about movement.
constexpr int kRecentFrames = 6;

}  // namespace

bool Steadiness::Holds(Vec2 value) {
  const bool recent = lastFrame >= 0 && Time::Frame() - lastFrame <= kRecentFrames;
  const bool holds = !recent || glm::distance(value, last) < 1e-5f * glm::length(value);
  last = value;
  lastFrame = Time::Frame();
  return holds;
}

float StandInScale(float scale) {
  const float pixelsPerUnit = Screen::PixelsPerUnit();
  // With 2 pixels per unit, a scale of 7 gives log2(3.5) = 1.8, rounded to 2, so 8.
  return pixelsPerUnit * std::exp2(std::max(0.f, std::round(std::log2(scale / pixelsPerUnit))));
}
