/*
 * Holds a time as one count of microseconds since the start of 1970 and uses chrono to turn it
 * into calendar fields and back. `Parse` checks the fields before it calls the constructor, which
 * does not check them itself.
 */
#include "engine/device/date_time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <regex>

namespace chrono = std::chrono;

namespace {

constexpr std::size_t kLongestText = 48;

chrono::year_month_day CalendarDay(int year, int month, int day) { return chrono::year(year) / month / day; }

chrono::sys_time<chrono::microseconds> TimePoint(std::int64_t microseconds) {
  return chrono::sys_time<chrono::microseconds>(chrono::microseconds(microseconds));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const chrono::microseconds time = chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch() +
                                    chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
  microseconds = time.count();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // Groups 1 to 3 are year, month, day; 4 to 6 are month, day, year; 7 to 9 are the time, and 10
  // is the A or P.
  static const std::regex kForm(R"( *(?:(\d{4})[-/](\d\d?)[-/](\d\d?)|(\d\d?)/(\d\d?)/(\d{4})))"
                                R"((?:[ T](\d\d?):(\d\d)(?::(\d\d)(?:\.\d+)?)? ?(?:([AP])M|Z|[-+]\d\d:?\d\d)?)? *)");
  std::match_results<std::string_view::const_iterator> parts;
  // The length is tested first, so the regex never runs on a long text.
  if (text.size() > kLongestText || !std::regex_match(text.begin(), text.end(), parts, kForm)) return std::nullopt;
  // A group that took no part counts as 0, so a date alone means midnight.
  const auto number = [&](int group) { return parts[group].matched ? std::stoi(parts[group]) : 0; };

  const bool yearFirst = parts[1].matched;
  const int year = number(yearFirst ? 1 : 6), month = number(yearFirst ? 2 : 4), day = number(yearFirst ? 3 : 5);
  const int minute = number(8), second = number(9);
  int hour = number(7);
  // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. An hour above 12 is left as it is.
  if (parts[10].matched && hour <= 12) hour = hour % 12 + (parts[10] == "P" ? 12 : 0);
  // The pattern only limits the digits; this refuses February 30, year 0 and 24:00.
  if (year < 1 || !CalendarDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToString() const {
  // `floor` goes to the earlier midnight even before 1970, where a plain division would round
  // towards the later one and leave a negative time of day.
  const auto midnight = chrono::floor<chrono::days>(TimePoint(microseconds));
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(TimePoint(microseconds) - midnight);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                     time.minutes().count(), time.seconds().count());
}

DateTime DateTime::Date() const {
  DateTime midnight;
  midnight.microseconds =
      chrono::microseconds(chrono::floor<chrono::days>(TimePoint(microseconds)).time_since_epoch()).count();
  return midnight;
}

DateTime DateTime::AddSeconds(double seconds) const {
  DateTime later = *this;
  // Rounds to the nearest microsecond, so a product that falls just short of a whole number does
  // not lose one.
  later.microseconds += std::llround(seconds * 1e6);
  return later;
}

double DateTime::operator-(DateTime earlier) const {
  // Subtracts as integers, so no precision is lost before the division.
  return static_cast<double>(microseconds - earlier.microseconds) / 1e6;
}
