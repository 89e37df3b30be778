/*
 * Joins both numbers with their localized units, the games unit chosen by the count.
 */
#include "menus/rule_presets.h"

#include <fmt/format.h>

#include "shell/text/local_names.h"
#include "text/common.h"

std::string RulePreset::Describe() const {
  return fmt::format("{} {} {} {}", points, Text::PointsUnit(), games, GamesUnit(games));
}
