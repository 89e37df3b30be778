#pragma once

#include "engine/core/time.h"
#include "engine/runtime.h"

inline void RunFrames(int count) {
  for (int i = 0; i < count; ++i) Runtime::RunFrame();
}

inline void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * Time::kFramesPerSecond + 0.5f)); }

/// Runs frames until `condition` holds; false if it has not within that much game time.
template <class Condition>
[[nodiscard]] bool RunUntil(Condition condition, float withinSeconds = 60) {
  for (const double limit = Time::UnscaledNow() + withinSeconds; !condition(); Runtime::RunFrame()) {
    if (Time::UnscaledNow() >= limit) return false;
  }
  return true;
}
