/*
 * Logs an event once if a check falls within a window counted from the first check, whose time is
 * kept in the store.
 */
#include "shell/boot/continuous_measurement.h"

#include "engine/device/clock.h"
#include "engine/services/analytics_service.h"

constexpr double kSecondsPerHour = 3600;

// The event name prefixes both keys, so each event has its own start time and its own finished
// flag.
ContinuousMeasurement::ContinuousMeasurement(int nextHours, int periodHours, const std::string& eventName)
    : Next(nextHours * kSecondsPerHour),
      Period(periodHours * kSecondsPerHour),
      EventName(eventName),
      FirstTime(eventName + ".FirstTime"),
      IsFinish(eventName + ".IsFinish") {}

void ContinuousMeasurement::Measure() const {
  if (IsFinish == 1) return;
  const DateTime now = Clock::Now();
  // A stored time that does not parse counts as none, and the window is then measured from now.
  std::optional<DateTime> first = DateTime::Parse(FirstTime.Get());
  if (!first) {
    first = now;
    FirstTime = now.ToString();
    Store::Save();
  }
  // For 8 and 24 hours the event counts from 28800 to 115200 seconds, both ends included. Outside
  // the window nothing is marked, so a later check can still succeed.
  if (const double elapsed = now - *first; elapsed < Next || elapsed > Next + Period) return;
  AnalyticsService::Get().LogEvent(EventName);
  IsFinish = 1;
  Store::Save();
}
