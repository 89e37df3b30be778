#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A date and time as a wall clock shows it, with no time zone. The default is the start of 1970.
class DateTime {
 public:
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// Reads "2026-01-15 09:00:00" and its usual relatives: slashes, month/day/year, no seconds, no time, a "T",
  /// AM or PM. A fraction and a zone are accepted and ignored.
  static std::optional<DateTime> Parse(std::string_view text);
  /// "yyyy-MM-dd HH:mm:ss", in every language.
  std::string ToString() const;

  /// The midnight that began this day.
  DateTime Date() const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const { return AddSeconds(days * 86400.0); }

  /// The seconds from `earlier` to this.
  double operator-(DateTime earlier) const;
  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t microseconds = 0;
};
