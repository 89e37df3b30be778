/*
 * Reads the text table, refuses it at the first fault, and then answers lookups by number. `Data`
 * parses once and keeps the rows. `Parse` checks each line's bytes, turns the line into a row with
 * `ReadRow` and notes where it stood, and looks for missing texts once all the lines are read.
 * `FindRow` indexes the kept rows, `GetText` picks the column of `NowLanguage`, and `Fill` puts
 * values in the placeholders. Parsing comes before the first lookup, so the lookups do not repeat
 * its checks.
 */
#include "shell/text/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <unordered_map>
#include <variant>

#include "engine/core/assets.h"
#include "engine/core/fault.h"
#include "engine/core/strings.h"
#include "engine/ui/fonts.h"
#include "engine/ui/text/utf8.h"
#include "shell/text/text_bytes.h"
#include "text/every_text.h"

namespace {

constexpr std::string_view kTable = "text/localization.txt";
constexpr size_t kFirstTextColumn = 2;  // After the number and the name.
constexpr size_t kColumns = kFirstTextColumn + Language::kCount;
constexpr std::string_view kLayout = "number | Name | Japanese | English | Chinese";
constexpr std::array<std::string_view, Language::kCount> kLanguageNames = {"Japanese", "English", "Chinese"};

// Trimming comes first, so a space at either end of a text must be written `\s`: a cell holding
// `Score:\s` becomes "Score: ".
std::string Unescape(std::string_view cell) { return ReplaceAll(ReplaceAll(Trim(cell), "\\n", "\n"), "\\s", " "); }

bool IsPassedOver(std::string_view line) {
  line = Trim(line);
  return line.empty() || line.starts_with('#') || line.starts_with("==");
}

/// The digits of the {0}, {1}... in a text, which `Localization::Fill` replaces.
std::set<char> Placeholders(std::string_view text) {
  std::set<char> digits;
  // Adding to `at`, rather than subtracting from the size, keeps a text under three bytes from
  // wrapping the unsigned bound. Just one digit counts: {10} is not a placeholder.
  for (size_t at = 0; at + 2 < text.size(); ++at) {
    if (text[at] == '{' && std::isdigit(static_cast<unsigned char>(text[at + 1])) && text[at + 2] == '}') {
      digits.insert(text[at + 1]);
    }
  }
  return digits;
}

/// Whether a text would show as nothing: spaces, ideographic ones included, line breaks and other unseen characters.
bool IsBlank(const std::u32string& text) {
  // An empty text is blank too, since `all_of` holds when there are no characters.
  return std::ranges::all_of(text, [](char32_t character) {
    return character == U' ' || character == U'\u3000' || Fonts::IsInvisible(character);
  });
}

/// What keeps a text from showing as written, if anything: it is blank, or the language's face lacks a character.
std::optional<std::string> ShowingFault(int key, int language, std::string_view text) {
  // `Parse` has checked the line's UTF-8 by now, so the decoder gets whole characters.
  const std::u32string characters = Utf8::Decode(text);
  if (IsBlank(characters)) return fmt::format("text {} has no {} text", key, kLanguageNames[language]);
  for (const char32_t character : characters) {
    if (!Fonts::ShowsAsMeant(Language::Face(language), character)) {
      return fmt::format("the {} text of {} has U+{:04X} ({}), which the game cannot draw", kLanguageNames[language],
                         key, static_cast<std::uint32_t>(character), Utf8::Encode({&character, 1}));
    }
  }
  return std::nullopt;
}

/// What is wrong with a row's placeholders, if anything: they must be those that the game fills, or for a text that
/// the game does not use, those of its Japanese text.
std::optional<std::string> PlaceholderFault(const Localization::KeyValue& row, const Localization::UsedText* used) {
  const std::set<char> expected =
      used ? std::set<char>(used->placeholders.begin(), used->placeholders.end()) : Placeholders(row.values[0]);
  const std::string_view whose = used ? "which the game fills" : "unlike the Japanese one";
  const std::string_view whoseNot = used ? "which the game does not fill" : "unlike the Japanese one";
  // For an unused text the Japanese one is itself the model, so the check starts at English. A
  // used text with the placeholders "01" whose Japanese cell has only {0} fails at language 0, as
  // lacking {1}.
  for (int language = used ? 0 : 1; language < Language::kCount; ++language) {
    const std::set<char> own = Placeholders(row.values[language]);
    for (const char digit : expected) {
      if (!own.contains(digit)) {
        return fmt::format("the {} text of {} lacks {{{}}}, {}", kLanguageNames[language], row.key, digit, whose);
      }
    }
    for (const char digit : own) {
      if (!expected.contains(digit)) {
        return fmt::format("the {} text of {} has {{{}}}, {}", kLanguageNames[language], row.key, digit, whoseNot);
      }
    }
  }
  return std::nullopt;
}

/// One line that is a text, or what is wrong with it.
std::variant<Localization::KeyValue, std::string> ReadRow(std::string_view line,
                                                          std::span<const Localization::UsedText> used) {
  const auto cells = Split(line, "|");
  const std::optional<int> key = ParseInt(cells[0]);
  if (cells.size() == 1 || !key) return fmt::format("is not a comment, a section heading or a text ({})", kLayout);
  // Five cells are needed, so a `|` within a text makes a sixth and is refused here.
  if (cells.size() != kColumns) {
    return fmt::format("text {} has {} columns, where a text has {} ({})", *key, cells.size(), kColumns, kLayout);
  }
  const std::string_view name = Trim(cells[1]);
  if (name.empty()) return fmt::format("text {} has no name", *key);
  const auto usedText = std::ranges::find(used, *key, &Localization::UsedText::number);
  // A text that the game does not use has no expected name, but its other columns are still
  // checked.
  const Localization::UsedText* known = usedText == used.end() ? nullptr : &*usedText;
  if (known && known->name != name) {
    return fmt::format("text {} is named {}, where the game's name for it is {}", *key, name, known->name);
  }
  Localization::KeyValue row{*key};
  for (int language = 0; language < Language::kCount; ++language) {
    row.values[language] = Unescape(cells[kFirstTextColumn + language]);
    if (auto fault = ShowingFault(*key, language, row.values[language])) return *std::move(fault);
  }
  if (auto fault = PlaceholderFault(row, known)) return *std::move(fault);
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
  // `min` needs at least one line, which holds because `Parse` refuses a table without rows first.
  return {std::ranges::min(lineOfKey | std::views::values),
          fmt::format("the text {} | {} is missing here, before every other text", text.number, text.name)};
}

[[noreturn]] void Refuse(std::string_view source, const Fault& fault) {
  throw FatalError(fmt::format("{} line {}: {}", source, fault.line, fault.what));
}

const Localization::KeyValue* FindRow(int key) {
  // The pointers stay valid because `Data` keeps its rows in a static vector that is not changed
  // once built.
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
  // The mark is cut off before the split, as `LineFault` would refuse it on the first line.
  const std::vector<std::string_view> lines = Split(TextBytes::SkipByteOrderMark(table), "\n");
  for (int number = 1; number <= std::ssize(lines); ++number) {
    // Checked before comments are passed over, so a comment with broken bytes is refused as well.
    if (auto fault = TextBytes::LineFault(lines[number - 1], table)) Refuse(source, {number, *std::move(fault)});
    if (IsPassedOver(lines[number - 1])) continue;
    auto read = ReadRow(lines[number - 1], used);
    if (auto* fault = std::get_if<std::string>(&read)) Refuse(source, {number, std::move(*fault)});
    // This reference serves for the current line only; the next `emplace_back` may move the rows.
    const KeyValue& row = rows.emplace_back(std::get<KeyValue>(std::move(read)));
    // For a repeated number `emplace` leaves the earlier entry in place, so `first` still holds
    // the line of its first use.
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
    // Without braces the index is `values.size()`, which fails the test. A character below '0'
    // gives a negative number that becomes a huge `size_t` and fails too. With the values 3 and 5,
    // "{0}/{1}{2}" gives "3/5{2}".
    if (const auto index = braces ? static_cast<size_t>(next[1] - '0') : values.size(); index < values.size()) {
      text += values.begin()[index];
      // With the loop's own step this passes all three characters of the placeholder; the inserted
      // value is not scanned again.
      at += 2;
    } else {
      text += pattern[at];
    }
  }
  return text;
}
