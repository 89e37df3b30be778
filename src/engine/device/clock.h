#pragma once

#include "engine/device/date_time.h"

/// The wall clock: the system's, until a test or the driver sets it and moves it by hand.
class Clock {
 public:
  /// The local date and time.
  static DateTime Now();
  /// Seconds since some fixed moment. Unlike `Now` it never jumps when the clock is set, so time limits use it.
  static double Seconds();

  /// Stops the clock at `now`; from here on only `Advance` moves it.
  static void Set(DateTime now);
  /// Lets time pass, stopping the clock first if it still follows the system's.
  static void Advance(double seconds);
};
