/*
 * Checks when an offer is shown, by feeding lists of offers to the judge and writing nine
 * judgements in a row as a string. Its counters live in the store, which is wiped before each such
 * run, and the clock is set to a fixed moment for the date rules. Further tests cover how offers
 * are read from JSON and which device languages they admit.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/device/clock.h"
#include "engine/device/device.h"
#include "engine/net/json_reader.h"
#include "engine/store/store.h"
#include "online/offers/incentive.h"

using QL::Incentive;
using QL::IncentiveDto;

namespace {

/// For each of nine judgements, the id of the offer that shows or a dot. The player follows every offer.
std::string Showings(const std::vector<IncentiveDto>& offers) {
  Store::DeleteAll();
  std::string showings;
  while (showings.size() < 9) {
    const auto offer = Incentive::Judge(offers, 0);
    // Marks the offer as followed, which matters for one with `last` set: it is not shown again.
    if (offer) Incentive::Last(*offer);
    // One character per judgement, so ids in these tests need to stay below 10.
    showings += offer ? std::to_string(offer->id) : ".";
  }
  return showings;
}

TEST(Offers, ShowByTheirCountersAndDates) {
  Clock::Set(DateTime(2026, 1, 15, 9));
  // firstView is the number of judgements to let pass first, interval the number between two
  // showings; a negative interval means a single showing. Start and end are compared to the
  // second, the start included, and a date that cannot be read keeps the offer hidden.
  const std::pair<IncentiveDto, const char*> cases[] = {
      {{.active = true, .firstView = 2}, "..0000000"},
      {{.active = true, .interval = 3}, "0...0...0"},
      {{.active = true, .firstView = 1, .interval = -1}, ".0......."},
      {{.active = true, .interval = -5}, "0........"},
      {{.active = true, .last = true}, "0........"},
      {{.active = false}, "........."},
      {{.spot = 3, .active = true}, "........."},
      {{.active = true, .start = "2026-01-15 09:00:00", .end = "2026/01/16"}, "000000000"},
      {{.active = true, .start = "2026-01-15 09:00:01"}, "........."},
      {{.active = true, .end = "2026-01-15 08:59:59"}, "........."},
      {{.active = true, .start = "soon"}, "........."},
      {{.active = true, .end = "never"}, "........."},
  };
  for (int row = 0; const auto& [offer, showings] : cases) EXPECT_EQ(Showings({offer}), showings) << "row " << row++;
}

TEST(Offers, ANumberLeftOutIsReadAs0AndOneThatIsNullOrDoesNotFitRefusesTheOffer) {
  Clock::Set(DateTime(2026, 1, 15, 9));
  const std::pair<const char*, std::optional<IncentiveDto>> cases[] = {
      {R"({"active":true})", IncentiveDto{.active = true, .firstView = 0, .interval = 0}},
      {R"({"active":true,"firstView":2})", IncentiveDto{.active = true, .firstView = 2, .interval = 0}},
      {R"({"active":true,"interval":-1,"id":3})", IncentiveDto{.id = 3, .active = true, .interval = -1}},
      {R"({"active":true,"interval":null})", std::nullopt},
      {R"({"active":true,"firstView":1e400})", std::nullopt},
      {R"({"active":true,"id":0.5})", std::nullopt},
  };
  for (const auto& [text, like] : cases) {
    const auto offers = JsonReader::Parse<QL::IncentiveJson>(fmt::format(R"({{"incentiveList":[{}]}})", text));
    ASSERT_TRUE(offers) << text;
    // A bad number spoils its own offer, not the reply: the list is still read and the offer is
    // marked malformed.
    EXPECT_EQ(offers->incentiveList.at(0).malformed, !like) << text;
    EXPECT_EQ(Showings(offers->incentiveList), like ? Showings({*like}) : ".........") << text;
  }
}

TEST(Offers, TheHighestIdWinsAndTheLoserStillCounts) {
  // Offer 7 comes due on judgements 1, 4 and 7, offer 2 on 1, 3, 5, 7 and 9. On 1 and 7 both are
  // due and 7 wins, yet offer 2 counts on as if shown, so its next turns are 3 and 9.
  EXPECT_EQ(Showings({{.id = 2, .active = true, .interval = 1}, {.id = 7, .active = true, .interval = 2}}),
            "7.272.7.2");
  EXPECT_EQ(Store::GetInt("QL.Incentive.IncentiveDto.Judge.,id:7,spot:0.intervalKey"), 3);
}

TEST(Offers, AreFilteredByTheDevicesLanguage) {
  // Names are split at commas and compared without case or spaces, the wide space included. A name
  // with "!" shuts that language out, and any plain name demands a match. Names count whole, so
  // "chinese" does not match "chinesesimplified".
  const struct {
    const char *filter, *locale;
    bool passes;
  } cases[] = {
      {"", "fr_FR", true},
      {"!japanese,", "en_US", true},
      {"!japanese", "ja_JP", false},
      {"english", "ja_JP", false},
      {"English,　Japa nese", "ja_JP", true},
      {"english, !japanese", "fr_FR", false},
      {"chinesesimplified", "zh", true},
      {"chinese", "zh_CN", false},
  };
  for (const auto& [filter, locale, passes] : cases) {
    Device::SetLocale(locale);
    EXPECT_EQ(IncentiveDto{.language = filter}.JudgeLanguage(), passes) << filter << " on " << locale;
  }
}

}  // namespace
