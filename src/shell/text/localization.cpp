#include "shell/text/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <tuple>
#include <unordered_map>
#include <variant>

#include "engine/core/assets.h"
#include "engine/core/fault.h"
#include "engine/core/strings.h"
#include "text/every_text.h"

namespace {

constexpr std::string_view kTable = "text/localization.txt";
constexpr size_t kFirstTextColumn = 2;  // After the number and the name.
constexpr size_t kColumns = kFirstTextColumn + Language::kCount;
constexpr std::string_view kLayout = "number | Name | Japanese | English | Chinese";
constexpr std::array<std::string_view, Language::kCount> kLanguageNames = {"Japanese", "English", "Chinese"};

std::string Unescape(std::string_view cell) { return ReplaceAll(ReplaceAll(Trim(cell), "\\n", "\n"), "\\s", " "); }

bool IsPassedOver(std::string_view line) {
  line = Trim(line);
  return line.empty() || line.starts_with('#') || line.starts_with("==");
}

/// The digits of the {0}, {1}... in a text, which `Localization::Fill` replaces.
std::set<char> Placeholders(std::string_view text) {
  std::set<char> digits;
  for (size_t at = 0; at + 2 < text.size(); ++at) {
    if (text[at] == '{' && std::isdigit(static_cast<unsigned char>(text[at + 1])) && text[at + 2] == '}') {
      digits.insert(text[at + 1]);
    }
  }
  return digits;
}

/// What is wrong with a translation's placeholders, if anything.
std::optional<std::string> PlaceholderFault(const Localization::KeyValue& row) {
  const std::set<char> japanese = Placeholders(row.values[Language::Japanese]);
  for (int language = Language::English; language < Language::kCount; ++language) {
    const std::set<char> own = Placeholders(row.values[language]);
    for (const auto& [from, to, verb] : {std::tuple(&japanese, &own, "lacks"), std::tuple(&own, &japanese, "has")}) {
      for (const char digit : *from) {
        if (!to->contains(digit)) {
          return fmt::format("the {} text of {} {} {{{}}}, unlike the Japanese one", kLanguageNames[language], row.key,
                             verb, digit);
        }
      }
    }
  }
  return std::nullopt;
}

/// One line that is a text, or what is wrong with it.
std::variant<Localization::KeyValue, std::string> ReadRow(std::string_view line) {
  const auto cells = Split(line, "|");
  const std::optional<int> key = ParseInt(cells[0]);
  if (cells.size() == 1 || !key) return fmt::format("is not a comment, a section heading or a text ({})", kLayout);
  if (cells.size() != kColumns) {
    return fmt::format("text {} has {} columns, where a text has {} ({})", *key, cells.size(), kColumns, kLayout);
  }
  if (Trim(cells[1]).empty()) return fmt::format("text {} has no name", *key);
  Localization::KeyValue row{*key};
  for (int language = 0; language < Language::kCount; ++language) {
    row.values[language] = Unescape(cells[kFirstTextColumn + language]);
    if (row.values[language].empty()) return fmt::format("text {} has no {} text", *key, kLanguageNames[language]);
  }
  if (auto fault = PlaceholderFault(row)) return *std::move(fault);
  return row;
}

struct Fault {
  int line = 0;
  std::string what;
};

/// A text of the game that the table lacks is told at the line where it belongs: after the nearest text of the game
/// before it, or else before the table's first text.
Fault MissingText(std::span<const Localization::UsedText> used, size_t missing, const std::map<int, int>& lineOfKey) {
  const Localization::UsedText& text = used[missing];
  for (size_t before = missing; before-- > 0;) {
    if (const auto found = lineOfKey.find(used[before].number); found != lineOfKey.end()) {
      return {found->second + 1, fmt::format("the text {} | {} is missing here, after {} | {}", text.number, text.name,
                                             used[before].number, used[before].name)};
    }
  }
  return {std::ranges::min(lineOfKey | std::views::values),
          fmt::format("the text {} | {} is missing here, before every other text", text.number, text.name)};
}

[[noreturn]] void Refuse(std::string_view source, const Fault& fault) {
  throw FatalError(fmt::format("{} line {}: {}", source, fault.line, fault.what));
}

const Localization::KeyValue* FindRow(int key) {
  static const auto rows = [] {
    std::unordered_map<int, const Localization::KeyValue*> byKey;
    for (const auto& row : Localization::Data()) byKey.emplace(row.key, &row);
    return byKey;
  }();
  const auto found = rows.find(key);
  return found == rows.end() ? nullptr : found->second;
}

}  // namespace

std::string TextKey::operator()() const { return Localization::GetText(*this); }

std::string Localization::GetText(TextKey key) {
  const KeyValue* row = FindRow(key.number);
  return row ? row->values[Language::NowLanguage] : "";
}

const std::vector<Localization::KeyValue>& Localization::Data() {
  static const std::vector<KeyValue> rows =
      Parse(Assets::Read(kTable), Assets::Path(kTable).string(), Text::kEveryText);
  return rows;
}

std::vector<Localization::KeyValue> Localization::Parse(std::string_view table, std::string_view source,
                                                        std::span<const UsedText> used) {
  std::vector<KeyValue> rows;
  std::map<int, int> lineOfKey;
  const std::vector<std::string_view> lines = Split(table, "\n");
  for (int number = 1; number <= std::ssize(lines); ++number) {
    if (IsPassedOver(lines[number - 1])) continue;
    auto read = ReadRow(lines[number - 1]);
    if (auto* fault = std::get_if<std::string>(&read)) Refuse(source, {number, std::move(*fault)});
    const KeyValue& row = rows.emplace_back(std::get<KeyValue>(std::move(read)));
    if (const auto [first, added] = lineOfKey.emplace(row.key, number); !added) {
      Refuse(source, {number, fmt::format("the number {} is used twice, first on line {}", row.key, first->second)});
    }
  }
  if (rows.empty()) Refuse(source, {1, fmt::format("holds no texts; each text is a line of {}", kLayout)});
  for (size_t text = 0; text < used.size(); ++text) {
    if (!lineOfKey.contains(used[text].number)) Refuse(source, MissingText(used, text, lineOfKey));
  }
  return rows;
}

std::string Localization::Fill(std::string_view pattern, std::initializer_list<std::string> values) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const std::string_view next = pattern.substr(at, 3);
    const bool braces = next.size() == 3 && next[0] == '{' && next[2] == '}';
    if (const auto index = braces ? static_cast<size_t>(next[1] - '0') : values.size(); index < values.size()) {
      text += values.begin()[index];
      at += 2;
    } else {
      text += pattern[at];
    }
  }
  return text;
}
