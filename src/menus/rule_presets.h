#pragma once

#include <array>
#include <string>

/// A length of match that the computer battle and the two-player setup offer.
struct RulePreset {
  int points, games;

  /// "11 points 3 games", in the current language.
  std::string Describe() const;
};

/// Their order is stored in saves and posted with results.
inline constexpr std::array<RulePreset, 8> kRulePresets{
    {{3, 1}, {5, 1}, {8, 1}, {11, 1}, {3, 3}, {5, 3}, {8, 3}, {11, 3}}};
