#include "shell/text/localization.h"

#include <gmock/gmock.h>

#include <set>

#include "data/mst_data.h"
#include "data/save_data.h"
#include "engine/core/fault.h"
#include "engine/device/device.h"
#include "engine/ui/fonts.h"
#include "engine/ui/text/utf8.h"
#include "shell/text/local_names.h"
#include "text/common.h"
#include "text/title.h"

namespace {

std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (auto at = text.find('{'); at != text.npos; at = text.find('{', at + 1)) found.insert(text.substr(at, 3));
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
      EXPECT_EQ(Placeholders(text), Placeholders(texts[0])) << key;
    }
  }
}

TEST(Localization, EachLanguagesFontHasEveryCharacterOfItsTextsAndNames) {
  for (int language = 0; language < Language::kCount; ++language) {
    SaveData::LanguageKey = language;
    Language::SetLanguage();
    EXPECT_EQ(Fonts::Current() == FontFace::Chinese, language == Language::Chinese);

    std::string all;
    for (const auto& row : Localization::Data()) all += row.values[language];
    for (const EnemyMst& enemy : MstData::EnemyMsts) all += LocalName(enemy) + LocalRank(enemy);
    for (const RacketModelData& racket : MstData::RacketMsts) all += LocalName(racket);
    for (int country = 0; country < kCountryCount; ++country) all += LocalName(static_cast<Country>(country));
    for (char32_t character : Utf8::Decode(all)) {
      EXPECT_TRUE(character == '\n' || Fonts::Has(character)) << Utf8::Encode({&character, 1});
    }
  }
}

TEST(Localization, ReadsATableAsATranslatorMayLeaveIt) {
  const auto rows = Localization::Parse(
      "# 1 | note\r\n== part 1-9\r\n\r\n7 | Name | a\\nb |\\sc\\s|  d \r\n  8|Short|a|b|c", "table.txt", {});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].key, 7);
  EXPECT_EQ(rows[0].values, (std::array<std::string, 3>{"a\nb", " c ", "d"}));
  EXPECT_EQ(rows[1].values, (std::array<std::string, 3>{"a", "b", "c"}));
  EXPECT_EQ(TextKey{-1}(), "");
}

TEST(Localization, RefusesABrokenTableWithTheLineAndWhatIsWrongThere) {
  const std::string kHead = "# Texts\n== part 7-9\n";
  const std::string kGreeting = "7 | Greeting | こんにちは{0} | Hello {0} | 你好{0}\n";
  const std::string kBye = "8 | Bye | さよなら | Bye | 再见\n";
  const Localization::UsedText used[] = {{7, "Greeting"}, {8, "Bye"}};
  const struct {
    std::string table, fault;
  } cases[] = {
      {"", "line 1: holds no texts"},
      {kHead, "line 1: holds no texts"},
      {kHead + "7 | Greeting | こんにちは{0} | Hello {0}\n" + kBye, "line 3: text 7 has 4 columns, where a text has 5"},
      {kHead + kGreeting + "8 | Bye | さよなら | Bye | 再见 | 再见\n", "line 4: text 8 has 6 columns"},
      {kHead + kGreeting + "8 | | さよなら | Bye | 再见\n", "line 4: text 8 has no name"},
      {kHead + "7 | Greeting | こんにちは{0} |  | 你好{0}\n" + kBye, "line 3: text 7 has no English text"},
      {kHead + "7 | Greeting | こんにちは{0} | Hello | 你好{0}\n" + kBye,
       "line 3: the English text of 7 lacks {0}, unlike the Japanese one"},
      {kHead + "7 | Greeting | こんにちは{0} | Hello {0} | 你好{0}{1}\n" + kBye,
       "line 3: the Chinese text of 7 has {1}, unlike the Japanese one"},
      {kHead + kGreeting + "7 | Bye | さよなら | Bye | 再见\n", "line 4: the number 7 is used twice, first on line 3"},
      {kHead + kGreeting + "Bye | さよなら | Bye | 再见\n", "line 4: is not a comment, a section heading or a text"},
      {kHead + kGreeting + "eight\n" + kBye, "line 4: is not a comment"},
      {kHead + kGreeting + "\n", "line 4: the text 8 | Bye is missing here, after 7 | Greeting"},
      {kHead + "\n" + kBye, "line 4: the text 7 | Greeting is missing here, before every other text"},
  };
  for (const auto& [table, fault] : cases) {
    SCOPED_TRACE(table);
    try {
      Localization::Parse(table, "table.txt", used);
      ADD_FAILURE() << "passed";
    } catch (const FatalError& error) {
      EXPECT_THAT(error.what(), testing::StartsWith("table.txt " + fault));
      EXPECT_EQ(std::string_view(error.what()).find('\n'), std::string_view::npos);
    }
  }
  EXPECT_EQ(Localization::Parse(kHead + kGreeting + kBye, "table.txt", used).size(), 2u);
}

TEST(Localization, FillsPlaceholdersOnceAndLeavesStrayBraces) {
  EXPECT_EQ(Localization::Fill("{1}{0} {2} {x} {", {"{1}", "b"}), "b{1} {2} {x} {");
  Language::NowLanguage = Language::Chinese;
  EXPECT_EQ(Localization::Format(Text::MedalTally, 37), "奖牌 37枚");
}

TEST(Language, FollowsTheDeviceUntilThePlayerChooses) {
  const struct {
    const char* locale;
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
    Language::SetDefaultCountry();
    EXPECT_EQ(Text::Yes(), yes) << locale;
    EXPECT_EQ(SaveData::CountrySelect.Get(), country) << locale;
  }
}

}  // namespace
