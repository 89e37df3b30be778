#pragma once

#include <string>

#include "engine/store/pref.h"

/// Reports, once per install, that the player came back within a window of time after the first check.
class ContinuousMeasurement {
 public:
  /// The window opens `nextHours` after the first check and lasts `periodHours`.
  ContinuousMeasurement(int nextHours, int periodHours, const std::string& eventName);

  void Measure() const;

 private:
  double Next, Period;  // Seconds.
  std::string EventName;
  Pref<std::string> FirstTime;
  Pref<int> IsFinish;
};
