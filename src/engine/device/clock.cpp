/*
 * Both readings follow the system until `stopped` holds a value, and from then on come from it
 * alone.
 */
#include "engine/device/clock.h"

#include <chrono>
#include <ctime>

namespace chrono = std::chrono;

namespace {

struct Stopped {
  DateTime now;
  double seconds;
};

std::optional<Stopped> stopped;

}  // namespace

DateTime Clock::Now() {
  if (stopped) return stopped->now;
  const auto now = chrono::system_clock::now();
  const std::time_t whole = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  // Adds the zone's offset to the UTC seconds, 3600 for one hour east, so the result reads as
  // local time.
  return DateTime().AddSeconds(chrono::duration<double>(now.time_since_epoch()).count() +
                               static_cast<double>(local.tm_gmtoff));
}

double Clock::Seconds() {
  return stopped ? stopped->seconds : chrono::duration<double>(chrono::steady_clock::now().time_since_epoch()).count();
}

// `Seconds()` is read before `stopped` changes, so setting the date leaves the running seconds
// where they were.
void Clock::Set(DateTime now) { stopped = Stopped{now, Seconds()}; }

void Clock::Advance(double seconds) { stopped = Stopped{Now().AddSeconds(seconds), Seconds() + seconds}; }
