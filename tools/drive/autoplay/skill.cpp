/*
 * Turns the words of an autoplay command into a `Skill`: a preset copied from the table, which a
 * second word narrows to one stroke, or a player who only serves, with its canvas numbers. Text
 * that does not fit as a whole gives nullopt instead of a default.
 */
#include "drive/autoplay/skill.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::pair<std::string_view, Skill> kSkills[] = {
    {"novice", {21, 14, 0.085f, 2.5f, 0.16f, 0.35f, {16, 1, 2, 1, 0, 0, 0}}},
    {"good", {15, 22, 0.07f, 1.5f, 0.1f, 0.5f, {10, 5, 1, 1, 2, 1, 2}}},
    {"expert", {9, 34, 0.045f, 0.7f, 0.05f, 0.6f, {4, 10, 0, 1, 2, 2, 2}}},
};

/// Reads the number that `text` starts with into `number`, and leaves in `text` what follows it.
bool ReadNumber(std::string_view& text, float& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc()) return false;
  text.remove_prefix(end - text.data());
  return true;
}

}  // namespace

std::optional<Skill> Skill::Named(std::string_view name) {
  // Without a space this is npos, and `substr(0, npos)` is the whole name.
  const std::size_t space = name.find(' ');
  if (name.substr(0, space) == "serve-only") {
    if (space == name.npos) return std::nullopt;
    std::string_view numbers = name.substr(space + 1);
    Skill::ServeOnly serve{.x = 0};
    if (!ReadNumber(numbers, serve.x)) return std::nullopt;
    if (numbers.starts_with(' ')) {
      numbers.remove_prefix(1);
      if (!ReadNumber(numbers, serve.endY)) return std::nullopt;
    }
    // "serve-only 40 -60" has nothing left here; "serve-only 40x" still holds the "x" and is
    // refused.
    if (!numbers.empty()) return std::nullopt;
    Skill skill = kSkills[0].second;
    skill.servesOnly = serve;
    return skill;
  }
  const auto level = std::ranges::find(kSkills, name.substr(0, space), [](const auto& entry) { return entry.first; });
  if (level == std::end(kSkills)) return std::nullopt;
  Skill skill = level->second;
  if (space == name.npos) return skill;

  const auto stroke = std::ranges::find(kStrokeNames, name.substr(space + 1));
  if (stroke == kStrokeNames.end()) return std::nullopt;
  // "good smash" leaves the weights {0, 1, 0, 0, 0, 0, 0}; for a ball that does not suit a smash,
  // `ChooseKind` then falls back to a drive.
  skill.taste = {};
  skill.taste[stroke - kStrokeNames.begin()] = 1;
  return skill;
}
