#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "shell/text/language.h"

/// The number of a row of the text table. The build makes a named one for each row: see assets/text/localization.txt.
struct TextKey {
  int number = 0;

  /// The text in the current language. Being callable, a key can be given to a label, which then follows the language.
  std::string operator()() const;
};

/// The table of texts in three languages.
class Localization {
 public:
  /// One row: the texts are in the order of Language::LANGUAGE.
  struct KeyValue {
    int key = 0;
    std::array<std::string, Language::kCount> values;
  };

  /// A text that the game uses, by its number and the name that the build gave it, with the digits of the
  /// placeholders that the game fills in it ("01" for {0} and {1}).
  struct UsedText {
    int number = 0;
    std::string_view name;
    std::string_view placeholders;
  };

  /// The text in the current language, or an empty one when the table lacks it.
  static std::string GetText(TextKey key);

  /// The text with {0}, {1}... replaced by the values, which are whole numbers or texts.
  template <class... Values>
  static std::string Format(TextKey key, const Values&... values) {
    return Fill(GetText(key), {AsText(values)...});
  }

  /// The game's table, read on first use. One that cannot serve every text of the game is a `FatalError`.
  static const std::vector<KeyValue>& Data();

  /// Reads the game's table now, so that a broken translation ends the game before the first screen.
  static void Load() { Data(); }

  /// Reads a table's rows, passing over a byte-order mark at its start, comments, section headings and blank lines.
  /// Every line must be UTF-8. Each line that is not passed over must be a text with a number used once, a name and
  /// all three texts, none of them blank or with a character that its language's face cannot draw. A text of `used`
  /// must have its name and exactly its placeholders; any other has those of its Japanese text. Each of `used` must be
  /// there. Otherwise a `FatalError` says "`source` line N: " and what is wrong there.
  static std::vector<KeyValue> Parse(std::string_view table, std::string_view source, std::span<const UsedText> used);

  /// A placeholder without a value stays as it is, and braces inside a value mean nothing.
  static std::string Fill(std::string_view pattern, std::initializer_list<std::string> values);

 private:
  template <class Value>
  static std::string AsText(const Value& value) {
    if constexpr (std::is_convertible_v<Value, int>) {
      return std::to_string(static_cast<int>(value));
    } else if constexpr (std::is_same_v<Value, TextKey>) {
      return GetText(value);
    } else {
      return std::string(value);
    }
  }
};
