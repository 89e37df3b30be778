/*
 * Tests the table of texts in three languages, from parsing to what the player sees. The shipped
 * table is checked for complete texts, matching placeholders and characters the fonts can draw;
 * small broken tables and randomly damaged copies of the shipped one have to be refused with a
 * one-line message that names the line, or still show whole. Language and font are global state,
 * so tests that depend on them set the saved choice and then apply it before looking at a text.
 */
#include "shell/text/localization.h"

#include <gmock/gmock.h>

#include <cctype>
#include <map>
#include <random>
#include <set>

#include "data/mst_data.h"
#include "data/save_data.h"
#include "engine/core/assets.h"
#include "engine/core/fault.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/ui/fonts.h"
#include "engine/ui/text/utf8.h"
#include "shell/text/local_names.h"
#include "support/damaged_texts.h"
#include "text/common.h"
#include "text/every_text.h"
#include "text/title.h"

namespace {

/// The {0}, {1}... of a text; other braces are only braces.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  // The search goes on from the next character, so "{{0}" still yields {0}. Only one digit is
  // recognised; "{10}" is not a placeholder.
  for (auto at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) {
    // The cast is needed because bytes of Japanese or Chinese characters may be negative as char,
    // which isdigit does not accept.
    if (at + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1])) && text[at + 2] == '}') {
      found.insert(text.substr(at, 3));
    }
  }
  return found;
}

TEST(Localization, EveryKeyHasThreeTextsWithTheSamePlaceholders) {
  ASSERT_NO_THROW(Localization::Load());
  ASSERT_FALSE(Localization::Data().empty());
  std::set<int> keys;
  for (const auto& [key, texts] : Localization::Data()) {
    EXPECT_TRUE(keys.insert(key).second) << "key " << key << " is used twice";
    for (const std::string& text : texts) {
      EXPECT_NE(text, "") << key;
      // Sets are compared, so a translation may reorder or repeat its placeholders but not add or
      // lose one.
      EXPECT_EQ(Placeholders(text), Placeholders(texts[0])) << key;
    }
  }
}

TEST(Localization, EachLanguagesFontHasEveryCharacterOfItsTextsAndNames) {
  for (int language = 0; language < Language::kCount; ++language) {
    SaveData::LanguageKey = language;
    // Applies the saved choice. The current font and the local names below follow it, so this has
    // to come before they are used.
    Language::SetLanguage();
    EXPECT_EQ(Fonts::Current() == FontFace::Chinese, language == Language::Chinese);

    std::string all;
    for (const auto& row : Localization::Data()) all += row.values[language];
    for (const EnemyMst& enemy : MstData::EnemyMsts) all += LocalName(enemy) + LocalRank(enemy);
    for (const RacketModelData& racket : MstData::RacketMsts) all += LocalName(racket);
    for (int country = 0; country < kCountryCount; ++country) all += LocalName(static_cast<Country>(country));
    for (char32_t character : Utf8::Decode(all)) {
      // A line break needs no glyph, so it is the one character excused.
      EXPECT_TRUE(character == '\n' || Fonts::Has(character)) << Utf8::Encode({&character, 1});
    }
  }
}

TEST(Localization, ReadsATableAsATranslatorMayLeaveIt) {
  // Covers a comment that contains a bar, a section heading, an empty line, both styles of spacing
  // around bars, Windows line ends and a last line without an end. Plain spaces around a column
  // are trimmed, while \s keeps one: "\sc\s" becomes " c ". With no list of used texts, names and
  // numbers are free.
  const auto rows = Localization::Parse(
      "# 1 | note\r\n== part 1-9\r\n\r\n7 | Name | a\\nb |\\sc\\s|  d \r\n  8|Short|a|b|c", "table.txt", {});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].key, 7);
  EXPECT_EQ(rows[0].values, (std::array<std::string, 3>{"a\nb", " c ", "d"}));
  EXPECT_EQ(rows[1].values, (std::array<std::string, 3>{"a", "b", "c"}));
  EXPECT_EQ(TextKey{-1}(), "");
}

/// The text as an editor saves it in UTF-16, little-endian with a byte-order mark or big-endian without one.
std::string Utf16(const std::string& text, bool littleEndian) {
  std::string bytes = littleEndian ? "\xFF\xFE" : "";
  for (const char32_t character : Utf8::Decode(text)) {
    // Splits a character into two bytes, which is enough only below U+10000, since no surrogate
    // pairs are made. The character U+3053 becomes 53 30 in little-endian order and 30 53 in
    // big-endian order.
    const char high = static_cast<char>(character >> 8), low = static_cast<char>(character & 0xFF);
    bytes += littleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

TEST(Localization, RefusesABrokenTableWithTheLineAndWhatIsWrongThere) {
  const std::string kHead = "# Texts\n== part 7-9\n";
  const std::string kGreeting = "7 | Greeting | こんにちは{0} | Hello {0} | 你好{0}\n";
  const std::string kBye = "8 | Bye | さよなら | Bye | 再见\n";
  const std::string kByteOrderMark = "\xEF\xBB\xBF";
  // こんにちは and 今日は in Shift-JIS, as a row pasted from an older file has them.
  const std::string kShiftJisGreeting =
      "7 | Greeting | \x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd{0} | Hello {0} | \x8d\xa1\x93\xfa\x82\xcd{0}\n";
  // The last value lists the placeholder digits the game fills: text 7 needs exactly {0}, text 8
  // none. Text 9 is not listed, so its languages are only compared with its Japanese text.
  const Localization::UsedText used[] = {{7, "Greeting", "0"}, {8, "Bye", ""}};
  // A fault is the start of the expected message, so a row may stop early. Columns count
  // characters, not bytes: in the row that is cut short, 24 whole characters come before the
  // broken one, hence column 25, though they take 34 bytes.
  const struct {
    std::string table, fault;
  } cases[] = {
      {"", "line 1: holds no texts"},
      {kHead, "line 1: holds no texts"},
      {kHead + "7 | Greeting | こんにちは{0} | Hello {0}\n" + kBye, "line 3: text 7 has 4 columns, where a text has 5"},
      {kHead + kGreeting + "8 | Bye | さよなら | Bye | 再见 | 再见\n", "line 4: text 8 has 6 columns"},
      {kHead + kGreeting + "8 | | さよなら | Bye | 再见\n", "line 4: text 8 has no name"},
      {kHead + kGreeting + "8 | さよなら | Bye | Bye | 再见\n",
       "line 4: text 8 is named さよなら, where the game's name for it is Bye"},
      {kHead + "7 | Greeting | こんにちは{0} |  | 你好{0}\n" + kBye, "line 3: text 7 has no English text"},
      {kHead + kGreeting + "8 | Bye | さよなら | \\s | 再见\n", "line 4: text 8 has no English text"},
      {kHead + kGreeting + "8 | Bye | \\s　\\n\\s | Bye | 再见\n", "line 4: text 8 has no Japanese text"},
      {kHead + kGreeting + "8 | Bye | さよなら | Bye | 再\u23E0\n",
       "line 4: the Chinese text of 8 has U+23E0 (\u23E0), which the game cannot draw"},
      {kHead + "7 | Greeting | こんにちは{0} | Hello | 你好{0}\n" + kBye,
       "line 3: the English text of 7 lacks {0}, which the game fills"},
      {kHead + "7 | Greeting | こんにちは{0} | Hello {0} | 你好{0}{1}\n" + kBye,
       "line 3: the Chinese text of 7 has {1}, which the game does not fill"},
      {kHead + "7 | Greeting | こんにちは{0}{1} | Hello {0} {1} | 你好{0}{1}\n" + kBye,
       "line 3: the Japanese text of 7 has {1}, which the game does not fill"},
      {kHead + "7 | Greeting | こんにちは | Hello | 你好\n" + kBye,
       "line 3: the Japanese text of 7 lacks {0}, which the game fills"},
      {kHead + "7 | Greeting | こんにちは{1} | Hello {1} | 你好{1}\n" + kBye,
       "line 3: the Japanese text of 7 lacks {0}, which the game fills"},
      {kHead + kGreeting + kBye + "9 | Extra | 余り{0} | Extra | 多余\n",
       "line 5: the English text of 9 lacks {0}, unlike the Japanese one"},
      {kHead + kGreeting + "7 | Greeting | さよなら{0} | Bye{0} | 再见{0}\n",
       "line 4: the number 7 is used twice, first on line 3"},
      {kHead + kGreeting + "Bye | さよなら | Bye | 再见\n", "line 4: is not a comment, a section heading or a text"},
      {kHead + kGreeting + "eight\n" + kBye, "line 4: is not a comment"},
      {kHead + kGreeting + "\n", "line 4: the text 8 | Bye is missing here, after 7 | Greeting"},
      {kHead + "\n" + kBye, "line 4: the text 7 | Greeting is missing here, before every other text"},
      // As editors and pasting leave a file.
      {kHead + kByteOrderMark + kGreeting + kBye,
       "line 3: has a byte-order mark at column 1, which only the very start of the file may have"},
      {kByteOrderMark + kByteOrderMark + kHead + kGreeting + kBye, "line 1: has a byte-order mark at column 1"},
      {kHead + kShiftJisGreeting + kBye, "line 3: is not UTF-8 (it looks like Shift-JIS)"},
      {Utf16(kHead + kGreeting + kBye, true), "line 1: is not UTF-8 (it looks like UTF-16)"},
      {Utf16(kHead + kGreeting + kBye, false), "line 1: is not UTF-8 (it looks like UTF-16)"},
      {kHead + kGreeting + "8 | Bye | さよなら | Bye | 再\xe8\xa7",
       "line 4: is not UTF-8 (a character is cut short at column 25)"},
      {kHead + "7 | Greeting | こんにちは{0} | Hel\xFFlo {0} | 你好{0}\n" + kBye,
       "line 3: is not UTF-8 (byte 0xFF at column 30)"},
      {"# Te\xC0\xAFxts\n" + kGreeting + kBye, "line 1: is not UTF-8 (byte 0xC0 at column 5)"},
      {kHead + kGreeting + kBye + "# \xED\xA0\x80\n", "line 5: is not UTF-8 (byte 0xED at column 3)"},
  };
  for (const auto& [table, fault] : cases) {
    SCOPED_TRACE(table);
    try {
      Localization::Parse(table, "table.txt", used);
      // Reached only when the broken table was accepted.
      ADD_FAILURE() << "passed";
    } catch (const FatalError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith("table.txt " + fault));
      // The message has to stay on one line even when the fault concerns an empty line or an odd
      // byte.
      EXPECT_EQ(std::string_view(error.what()).find('\n'), std::string_view::npos);
    }
  }
  // The undamaged table passes, so the refusals above come from the damage and not from the parts
  // they share.
  const auto rows = Localization::Parse(kHead + kGreeting + kBye, "table.txt", used);
  EXPECT_EQ(rows.size(), 2u);
  // One byte-order mark at the very start is allowed and must leave the texts unchanged.
  const auto withMark = Localization::Parse(kByteOrderMark + kHead + kGreeting + kBye, "table.txt", used);
  ASSERT_EQ(withMark.size(), rows.size());
  for (size_t row = 0; row < rows.size(); ++row) EXPECT_EQ(withMark[row].values, rows[row].values);
}

/// Whether the text would show whole in the current face: no replacement mark, and at least one character to see.
bool ShowsWhole(const std::string& text) {
  const std::u32string characters = Utf8::Decode(text);
  // Ordinary and full-width spaces have a place in a text but do not count as something to see.
  const auto seen = [](char32_t character) {
    return character != ' ' && character != 0x3000 && !Fonts::IsInvisible(character);
  };
  // The first test also turns down an empty text, which the second alone would let through, as
  // all_of is true for no characters. Invisible characters need no glyph.
  return std::ranges::any_of(characters, seen) && std::ranges::all_of(characters, [](char32_t character) {
           return Fonts::IsInvisible(character) || Fonts::Has(character);
         });
}

TEST(Localization, AChangedTableIsRefusedWithItsLineOrShowsEveryTextWhole) {
  const std::string shipped = Assets::Read("text/localization.txt");
  const std::vector<Localization::KeyValue>& original = Localization::Data();
  // Holds pointers into the loaded rows, so those must stay in place while the rounds run.
  std::map<int, const Localization::KeyValue*> originalByKey;
  for (const auto& row : original) originalByKey[row.key] = &row;
  const auto withMark = Localization::Parse("\xEF\xBB\xBF" + shipped, "table.txt", Text::kEveryText);
  ASSERT_EQ(withMark.size(), original.size());
  for (size_t row = 0; row < original.size(); ++row) EXPECT_EQ(withMark[row].values, original[row].values);

  // The fixed seed makes the same damage on every run, so a failure can be repeated.
  std::mt19937 random(27);
  int rounds = 0, refused = 0, accepted = 0, acceptedChanged = 0;
  for (; rounds < 2000; ++rounds) {
    const std::string table = DamageTexts(shipped, random);
    std::vector<Localization::KeyValue> rows;
    try {
      rows = Localization::Parse(table, "table.txt", Text::kEveryText);
    } catch (const FatalError& error) {
      ++refused;
      EXPECT_THAT(error.what(), testing::MatchesRegex("table\\.txt line [0-9]+: [^\n]+")) << table;
      continue;
    }
    ++accepted;
    bool changed = false;
    std::map<int, const Localization::KeyValue*> byKey;
    for (const auto& row : rows) byKey[row.key] = &row;
    // Only texts the game uses are followed up; damage to other rows may pass unchecked here.
    for (const Localization::UsedText& used : Text::kEveryText) {
      ASSERT_TRUE(byKey.contains(used.number)) << used.number;
      const Localization::KeyValue& row = *byKey[used.number];
      const Localization::KeyValue& before = *originalByKey.at(used.number);
      for (int language = 0; language < Language::kCount; ++language) {
        const std::string& text = row.values[language];
        // An unchanged text is skipped, which also saves switching the language for it.
        if (text == before.values[language]) continue;
        changed = true;
        // The language has to be switched first, because ShowsWhole asks the current font.
        SaveData::LanguageKey = language;
        Language::SetLanguage();
        EXPECT_TRUE(ShowsWhole(text)) << used.number << ": " << text;
        // The name, shown where no shipped text of the row has it, would be a bare key.
        if (std::ranges::find(before.values, used.name) == before.values.end()) {
          EXPECT_NE(text, used.name) << used.number;
        }
        EXPECT_EQ(Placeholders(text), Placeholders(before.values[language])) << used.number << ": " << text;
      }
    }
    // Counts the table once, however many of its texts changed.
    acceptedChanged += changed;
  }
  RecordProperty("rounds", rounds);
  RecordProperty("refused", refused);
  RecordProperty("accepted", accepted);
  RecordProperty("acceptedWithAChangedText", acceptedChanged);
  // Guards the test itself: of 2000 damaged tables more than 500 must be refused, and at least one
  // must pass with a changed text, or the checks above would have looked at nothing.
  EXPECT_GT(refused, rounds / 4);
  EXPECT_GT(acceptedChanged, 0);
}

TEST(Localization, FillsPlaceholdersOnceAndLeavesStrayBraces) {
  // The inserted "{1}" is not filled a second time, and {2}, for which there is no value, stays as
  // written.
  EXPECT_EQ(Localization::Fill("{1}{0} {2} {x} {", {"{1}", "b"}), "b{1} {2} {x} {");
  Language::NowLanguage = Language::Chinese;
  EXPECT_EQ(Localization::Format(Text::MedalTally, 37), "奖牌 37枚");
}

TEST(Language, FollowsTheDeviceUntilThePlayerChooses) {
  const struct {
    const char* locale;
    // With -1 nothing is chosen and the device decides, falling back to English for French. A
    // choice of 1 gives English even on a Japanese device.
    int choice;
    const char* yes;
    Country country;
  } cases[] = {{"zh_TW", -1, "是", Country::China},
               {"fr_FR", -1, "Yes", Country::America},
               {"ja_JP", -1, "はい", Country::Japan},
               {"ja_JP", 1, "Yes", Country::America}};
  for (auto [locale, choice, yes, country] : cases) {
    Device::SetLocale(locale);
    SaveData::LanguageKey = choice;
    Language::SetLanguage();
    // Has to follow SetLanguage: the country goes by the language in use, so a Japanese device set
    // to English gets America.
    Language::SetDefaultCountry();
    EXPECT_EQ(Text::Yes(), yes) << locale;
    EXPECT_EQ(SaveData::CountrySelect.Get(), country) << locale;
  }
}

}  // namespace
