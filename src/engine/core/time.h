#pragma once

#include <cstdint>

/// Game time. A frame is always 1/60 s of unscaled time, whatever the display does.
class Time {
 public:
  static constexpr int kFramesPerSecond = 60;
  /// The length of a frame in unscaled time, and of a fixed step.
  static constexpr float kStep = 1.f / kFramesPerSecond;

  /// How fast game time runs; 0 pauses it.
  static inline float scale = 1;

  /// Scaled seconds in this frame.
  static float Delta() { return kStep * frameScale; }
  /// Scaled seconds since the start.
  static double Now() { return scaledFrames / kFramesPerSecond; }
  /// Unscaled seconds since the start.
  static double UnscaledNow() { return static_cast<double>(frame) / kFramesPerSecond; }
  static std::int64_t Frame() { return frame; }

 private:
  friend class Runtime;
  static inline std::int64_t frame = 0;
  static inline float frameScale = 1;
  static inline double scaledFrames = 0;
};
