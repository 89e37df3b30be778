/*
 * Puts the present list, the settings, the offers and a received save through seeded rounds of
 * altered replies. The Send helpers draw the raw text of a member together with its verdict, Worst
 * folds verdicts into one for the row or reply, and Object joins the text into JSON. Most tests
 * hand that to the running game through the test server; the offers test calls the parser itself.
 * The random draws form one sequence per test, so a draw added or removed changes all the rounds
 * after it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "data/mst_data.h"
#include "data/save_data.h"
#include "data/server_save.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "economy/presents/present_box.h"
#include "engine/core/random.h"
#include "engine/device/clock.h"
#include "engine/net/json_reader.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/store/pref.h"
#include "online/offers/incentive.h"
#include "online/settings/general_controller.h"
#include "online/transfer/takeover.h"
#include "online/transfer/user_save_data.h"
#include "server/api.h"
#include "support/online_player.h"
#include "support/test_server.h"

// Replies as a broken or hostile server sends them, seeded: numbers changed, members dropped or nulled, numbers beyond
// a double, fractions, and values of the wrong type. Each round says beforehand, from what it changed, whether the
// game must take the reply, each row and each amount, and then checks what the game did. `BRIMTIDE_FUZZ_ROUNDS` runs
// more rounds and prints the counts.

namespace {

int Rounds(int usual) {
  // The variable replaces the usual number for every test here. Text that does not begin with a
  // number gives 0 rounds, and then no reply is sent.
  const char* asked = std::getenv("BRIMTIDE_FUZZ_ROUNDS");
  return asked ? std::atoi(asked) : usual;
}

bool Counting() { return std::getenv("BRIMTIDE_FUZZ_ROUNDS") != nullptr; }

/// What the game must make of one member as it was sent.
enum class Verdict { Fits, RefusesRow, RefusesReply };

/// A member of a reply as raw JSON, since no JSON library would write 1e400; none when it is left out.
struct Sent {
  std::optional<std::string> text;
  // For a row or a whole record, the verdicts of its members are combined and the worst one
  // counts.
  Verdict verdict = Verdict::Fits;
  std::optional<int> value;  ///< What it says, where it fits.
};

/// A number that the game needs, sent as `value` or changed.
Sent SendNumber(RandomSource& random, int value) {
  // Of 100 draws, 78 send the number as it is, 3 leave it out, 3 send null, 4 go beyond a double,
  // 3 add a fraction, 3 write the same number differently, 2 go beyond an int, 2 have the wrong
  // type and 2 are not JSON. The upper end of Range is not drawn.
  const int pick = random.Range(0, 100);
  const auto one = [&](std::initializer_list<const char*> texts) {
    return std::string(*(texts.begin() + random.Range(0, static_cast<int>(texts.size()))));
  };
  if (pick < 78) return {std::to_string(value), Verdict::Fits, value};
  if (pick < 81) return {std::nullopt, Verdict::RefusesRow};
  if (pick < 84) return {"null", Verdict::RefusesRow};
  if (pick < 88) {
    // Includes numbers too small for a double as well as too large. Reading 1e-400 as 0 would be
    // as wrong as reading 1e400 as infinity.
    return {one({"1e400", "-1e400", "1e309", "1e-400", "-5e-999", "123456789012345678901234567890e300"}),
            Verdict::RefusesRow};
  }
  // Cutting the fraction off would give back the very number that was meant, so the row would seem
  // fine; it must be refused instead.
  if (pick < 91) return {std::to_string(value) + ".5", Verdict::RefusesRow};
  // 5.0 and 5e0 are still the whole number 5, and must be taken as such.
  if (pick < 94) return {std::to_string(value) + one({".0", "e0", ".000"}), Verdict::Fits, value};
  // The first two lie one step outside a 32-bit int. 4294967297 would become 1 if it were merely
  // cut to 32 bits.
  if (pick < 96) return {one({"2147483648", "-2147483649", "1e10", "4294967297"}), Verdict::RefusesRow};
  // A value of another type refuses the whole reply, even the text "5", which could be turned into
  // a number.
  if (pick < 98) return {one({R"("5")", "true", "[]", "{}", R"("")"}), Verdict::RefusesReply};
  // No JSON number, whatever number it begins with: the reply is not JSON.
  return {one({"01", "1e400-5", "01e400", "1.", ".5", "+1", "1e", "-", "1e400e5", "0x1F"}), Verdict::RefusesReply};
}

/// The same, for a number whose record's default stands for one that is left out: 0.
Sent SendNumberOrNone(RandomSource& random, int value) {
  Sent sent = SendNumber(random, value);
  // Covers the missing member alone. A null still refuses the row, since SendNumber has given it a
  // text.
  if (!sent.text) sent = {std::nullopt, Verdict::Fits, 0};
  return sent;
}

/// A member that nothing reads, which no value may harm.
std::optional<std::string> SendUnread(RandomSource& random) {
  const char* texts[] = {"1e400", "-1e999", R"("x")", "[1e309, null]", R"({"n": 1e400})", "7.5"};
  // Three times in four the member is left out altogether.
  if (random.Range(0, 4) != 0) return std::nullopt;
  return texts[random.Range(0, 6)];
}

std::string Object(const std::vector<std::pair<std::string, std::optional<std::string>>>& members) {
  std::string text;
  for (const auto& [key, value] : members) {
    // The comma depends on the text so far, not on the position, so leaving out the first member
    // still gives valid JSON.
    if (value) text += fmt::format(R"({}"{}": {})", text.empty() ? "" : ", ", key, *value);
  }
  return "{" + text + "}";
}

// Relies on the order in which Verdict is declared, mildest first. A new verdict has to be put in
// its place by severity.
Verdict Worst(Verdict a, Verdict b) { return std::max(a, b); }

// Tallies for the printed summary. They decide nothing: a test fails by its EXPECT lines, whatever
// is counted here.
struct Counts {
  int rounds = 0, repliesRefused = 0, repliesTaken = 0, rows = 0, rowsRefused = 0, rowsWorthless = 0, rowsPaid = 0;
  int minted = 0, lost = 0, paidTwice = 0, longLists = 0, listedWrongly = 0;
  int settingsChanged = 0, madeUp = 0, missed = 0;

  void Print(std::string_view what) const {
    if (!Counting()) return;
    std::cout << fmt::format(
        "{}: {} rounds ({} with a long list), {} replies to refuse, {} to take; {} rows, {} refused, {} worth "
        "nothing, {} paid; {} rounds listed other than told; {} coins or points minted, {} lost, {} paid twice\n",
        what, rounds, longLists, repliesRefused, repliesTaken, rows, rowsRefused, rowsWorthless, rowsPaid,
        listedWrongly, minted, lost, paidTwice);
  }
};

class ReplyFuzz : public OnlinePlayer {
 protected:
  // A fixed seed, so a failing round comes back on the next run, and a longer run begins with the
  // same rounds as a short one.
  RandomSource random{27};
};

TEST_F(ReplyFuzz, APresentListPaysEachGoodRowOnceAndNothingElse) {
  Counts counts;
  driver.Run("boot\n tap ClickOpenButton");
  FinishRequests();
  // Runs on through all rounds. The game remembers which presents it has paid, so an id used again
  // would go unpaid and look like a loss.
  int nextId = 1;
  for (int round = 0; round < Rounds(100); ++round) {
    ++counts.rounds;
    std::vector<std::string> rows;
    Verdict reply = Verdict::Fits;
    int coins = 0, points = 0, payable = 0;
    std::set<std::string> payableIds;
    const int rowCount = random.Range(1, 5);
    for (int row = 0; row < rowCount; ++row) {
      const int id = nextId++;
      const Sent idSent = SendNumber(random, id);
      // Item 1 is coins and item 2 points. One time in eight the row asks for item 3, which pays
      // nothing.
      const Sent item = SendNumber(random, random.Range(0, 8) == 0 ? 3 : random.Range(1, 3));
      // Both sides of the limits: 1 and 9,999,999 still pay, while 0, -4 and 10,000,000 are read
      // without complaint but are worth nothing.
      const int amounts[] = {1, 5, 100, 9'999'999, 0, -4, 10'000'000};
      const Sent count = SendNumber(random, amounts[random.Range(0, 7)]);
      const bool descriptionIsNumber = random.Range(0, 30) == 0;
      const std::string description = descriptionIsNumber ? "12" : R"("A present")";
      Verdict verdict = Worst(Worst(idSent.verdict, item.verdict), count.verdict);
      if (descriptionIsNumber) verdict = Verdict::RefusesReply;
      // A refused row must not count against its neighbours, so only a verdict on the whole reply
      // is passed on.
      reply = Worst(reply, verdict == Verdict::RefusesReply ? verdict : Verdict::Fits);
      rows.push_back(Object({{"id", idSent.text},
                             {"itemId", item.text},
                             {"count", count.text},
                             {"description", description},
                             {"extra", SendUnread(random)}}));
      // The verdict is tested first because the values exist only where the number fits; reading
      // them otherwise would be undefined.
      const bool pays = verdict == Verdict::Fits && (*item.value == 1 || *item.value == 2) && *count.value >= 1 &&
                        *count.value <= 9'999'999;
      if (verdict == Verdict::RefusesRow) ++counts.rowsRefused;
      if (verdict == Verdict::Fits && !pays) ++counts.rowsWorthless;
      if (pays) {
        (*item.value == 1 ? coins : points) += *count.value;
        payableIds.insert(std::to_string(id));
        ++payable;
      }
    }
    counts.rows += rowCount;
    // One bad member takes the good rows down with it, so everything added up so far is dropped.
    if (reply == Verdict::RefusesReply) {
      coins = points = payable = 0;
      payableIds.clear();
    }
    // Taken before the long list is added, to keep failure messages readable.
    const std::string sent = fmt::format("{}", fmt::join(rows, ", "));
    // Now and then a long list, of far more rows than the box has in sight, behind them.
    const int filler = random.Range(0, 10) == 0 ? random.Range(1'900, 6'000) : 0;
    // Filler rows are item 3, so they lengthen the list without changing the coins, points or ids
    // expected.
    for (int row = 0; row < filler; ++row) rows.push_back(fmt::format(R"({{"id":{},"itemId":3,"count":1}})", nextId++));
    server.Script("/Present/LoadPresentList", fmt::format(R"({{"eof": true, "presentList": [{}], "extra": {}}})",
                                                          fmt::join(rows, ","), SendUnread(random).value_or("0")));

    // Starting from zero makes the balance after the taps equal to what this round paid.
    SaveData::CoinCount = SaveData::PointCount = 0;
    // The server keeps requests from all rounds, so the count so far marks where this round's
    // reports begin.
    const std::size_t reportsBefore = server.Requests("/Present/GetPresent").size();
    driver.Run("tap GetHistory\n tap GetList");
    FinishRequests();
    const std::size_t listed = Scenes::Root().FindBelow<GiftWinodw>()->Count();
    counts.longLists += filler > 0;
    if (reply == Verdict::RefusesReply) {
      ++counts.repliesRefused;
      EXPECT_EQ(listed, 0U) << sent;
      EXPECT_TRUE(IsTextVisible("The server's reply could not be read.")) << sent;
      counts.listedWrongly += listed != 0;
    } else {
      ++counts.repliesTaken;
      // Refused and worthless rows are listed as well; they merely pay nothing. With 3 good rows
      // and 1 refused, the box still counts 4.
      EXPECT_EQ(listed, rows.size()) << sent;
      counts.listedWrongly += listed != rows.size();
    }
    // A round has at most four rows that pay, so five taps are enough, and the loop ends sooner
    // once the button is gone.
    for (int tap = 0; tap < 5 && FindVisible("GetGift"); ++tap) driver.Run("tap GetGift");
    FinishRequests();
    counts.rowsPaid += payable;
    counts.minted += SaveData::CoinCount > coins || SaveData::PointCount > points;
    counts.lost += SaveData::CoinCount < coins || SaveData::PointCount < points;
    EXPECT_EQ(SaveData::CoinCount.Get(), coins) << sent;
    EXPECT_EQ(SaveData::PointCount.Get(), points);
    const std::vector<Request> reports = server.Requests("/Present/GetPresent");
    // A multiset, so a present reported twice makes a difference that a set would hide.
    std::multiset<std::string> reportedNow;
    for (std::size_t report = reportsBefore; report < reports.size(); ++report) {
      reportedNow.insert(reports[report]["presentId"]);
    }
    EXPECT_EQ(reportedNow, (std::multiset<std::string>(payableIds.begin(), payableIds.end())))
        << "each present paid is reported once, and no other";

    // The same list again: what was paid is not paid twice.
    const int coinsPaid = SaveData::CoinCount, pointsPaid = SaveData::PointCount;
    // The scripted reply is still in place, so the same ids arrive a second time.
    driver.Run("tap GetHistory\n tap GetList");
    FinishRequests();
    for (int tap = 0; tap < 5 && FindVisible("GetGift"); ++tap) driver.Run("tap GetGift");
    FinishRequests();
    const bool twice = SaveData::CoinCount > coinsPaid || SaveData::PointCount > pointsPaid;
    counts.paidTwice += twice;
    EXPECT_FALSE(twice) << sent;
  }
  counts.Print("presents");
}

TEST_F(ReplyFuzz, ASettingTakesOnlyANumberThatTheServerSentForIt) {
  using S = ServerSave;
  // Gives back a function that reads the setting when called, not its value now, so the same table
  // serves before and after each reply. It holds a reference, so the setting has to outlive the
  // table.
  const auto value = [](const auto& setting) { return [&setting] { return static_cast<int>(setting); }; };
  // Which setting each field of a row feeds, by row id and field name. Other pairs are sent too,
  // and have no effect that is checked.
  const std::map<std::pair<int, std::string>, std::function<int()>> watched = {
      {{6, "int1"}, value(S::LifeMax)},
      {{6, "int2"}, value(S::LifeRecoveryTime)},
      {{7, "int1"}, value(S::LifePurchasePrice)},
      {{7, "int2"}, value(S::ContinueCost)},
      {{10, "int1"}, value(S::GachaPrice)},
      {{10, "int2"}, value(S::CoinEmergencePercent)},
      {{11, "int1"}, value(S::VideoCoinHitParcent)},
      {{11, "int2"}, value(S::LifeVideoMax)},
      {{11, "int3"}, value(S::ContinueVideoParcent)},
  };
  Counts counts;
  for (int round = 0; round < Rounds(100); ++round) {
    ++counts.rounds;
    // Every number from a row that is taken, in range or not. A setting that changes must have
    // become one of these.
    std::map<std::pair<int, std::string>, std::set<int>> sent;
    // The last value that a row which the game takes gives a setting, within the setting's range.
    std::map<std::pair<int, std::string>, int> last;
    std::vector<std::string> rows;
    Verdict reply = Verdict::Fits;
    for (int row = random.Range(1, 5); row > 0; --row) {
      // Ids 0 and 13 belong to no watched setting, and with so few ids the same row often comes
      // twice in a reply.
      const int ids[] = {6, 7, 10, 11, 6, 7, 10, 11, 0, 13};
      const Sent id = SendNumber(random, ids[random.Range(0, 10)]);
      std::vector<std::pair<std::string, std::optional<std::string>>> members = {{"id", id.text}};
      std::vector<std::pair<std::string, int>> fitting;
      Verdict verdict = id.verdict;
      for (const char* field : {"int1", "int2", "int3"}) {
        const int amounts[] = {0, 1, 5, 50, 600, 9'999'999, 10'000'000, -1};
        Sent number = SendNumber(random, amounts[random.Range(0, 8)]);
        // A setting that the row leaves out is no fault of the row.
        if (number.text == std::nullopt || number.text == "null") number.verdict = Verdict::Fits;
        verdict = Worst(verdict, number.verdict);
        // Kept aside until the row is complete, since a later member can still refuse it.
        if (number.value) fitting.emplace_back(field, *number.value);
        members.emplace_back(field, number.text);
      }
      members.emplace_back("string1", random.Range(0, 20) == 0 ? "5" : R"("x")");
      // A number where text belongs is a wrong type, and refuses the reply.
      if (members.back().second == "5") verdict = Verdict::RefusesReply;
      members.emplace_back("unread", SendUnread(random));
      rows.push_back(Object(members));
      reply = Worst(reply, verdict == Verdict::RefusesReply ? verdict : Verdict::Fits);
      if (verdict != Verdict::Fits) ++counts.rowsRefused;
      for (const auto& [field, number] : fitting) {
        // A refused row gives nothing, not even its good numbers.
        if (verdict != Verdict::Fits) continue;
        sent[{*id.value, field}].insert(number);
        // Row 6 needs at least 1, the others at least 0. A number outside its range is passed
        // over, so 5 followed by 0 for the same field of row 6 leaves 5 expected.
        if (number >= (*id.value == 6 ? 1 : 0) && number <= 9'999'999) last[{*id.value, field}] = number;
      }
    }
    counts.rows += static_cast<int>(rows.size());
    reply == Verdict::RefusesReply ? ++counts.repliesRefused : ++counts.repliesTaken;
    // Settings carry over from round to round, so a change can be seen only against the values
    // held just before this reply.
    std::map<std::pair<int, std::string>, int> before;
    for (const auto& [key, setting] : watched) before[key] = setting();

    server.Script("/General/GetGeneralList",
                  fmt::format(R"({{"eof": true, "generalList": [{}]}})", fmt::join(rows, ", ")));
    GeneralController::GeneralGet();
    FinishRequests();
    for (const auto& [key, setting] : watched) {
      const int now = setting();
      if (reply != Verdict::RefusesReply && last.contains(key)) {
        EXPECT_EQ(now, last[key]) << fmt::format("row {} {}: {}", key.first, key.second, fmt::join(rows, ", "));
        counts.missed += now != last[key];
      }
      // A setting that stayed put shows nothing about where its value came from.
      if (now == before[key]) continue;
      ++counts.settingsChanged;
      // After a refused reply no change is allowed, even to a number that the reply contained.
      const bool fromTheServer = reply != Verdict::RefusesReply && sent[key].contains(now);
      counts.madeUp += !fromTheServer;
      EXPECT_TRUE(fromTheServer) << fmt::format("row {} {} became {}: {}", key.first, key.second, now,
                                                fmt::join(rows, ", "));
    }
  }
  if (Counting()) {
    std::cout << fmt::format(
        "settings: {} rounds, {} replies refused, {} taken; {} rows, {} refused; {} settings changed, {} to a "
        "value that no fitting number of theirs said, {} not to the one that the last row said\n",
        counts.rounds, counts.repliesRefused, counts.repliesTaken, counts.rows, counts.rowsRefused,
        counts.settingsChanged, counts.madeUp, counts.missed);
  }
}

TEST(ReplyFuzzOffers, AnOfferShowsAsItsNumbersSayWithOneLeftOutAt0) {
  // Ids are 1 to 49, or 0 when left out, so -1 can never be one.
  constexpr int kNone = -1;
  RandomSource random{27};
  Clock::Set(DateTime(2026, 1, 15, 9));
  int rounds = 0, refused = 0, taken = 0, offers = 0, leftOut = 0, shown = 0, shownWrongly = 0;
  for (int round = 0; round < Rounds(300); ++round) {
    ++rounds;
    // Showings are counted in the store, and a count from an earlier round could hold back an
    // offer of the same id.
    Store::DeleteAll();
    Verdict reply = Verdict::Fits;
    std::vector<std::string> rows;
    // The offer that the first judgement of spot 1 must show: the highest id of those whose numbers fit, for that
    // spot, with no judgement to let pass first.
    int expected = kNone, expectedVolume = 0;
    for (int row = random.Range(1, 4); row > 0; --row) {
      ++offers;
      std::map<std::string, Sent> numbers;
      for (const auto& [key, value] :
           std::initializer_list<std::pair<const char*, int>>{{"id", random.Range(1, 50)},
                                                              {"spot", random.Range(0, 6) == 0 ? 2 : 1},
                                                              {"firstView", random.Range(0, 3) == 0 ? 1 : 0},
                                                              {"interval", random.Range(-1, 3)},
                                                              {"incentiveType", random.Range(0, 3)},
                                                              {"incentiveVolume", random.Range(1, 100)}}) {
        // The interval is varied but does not enter the expectation, as it has no say in a first
        // judgement.
        numbers[key] = SendNumberOrNone(random, value);
        leftOut += !numbers[key].text;
      }
      Verdict verdict = Verdict::Fits;
      std::vector<std::pair<std::string, std::optional<std::string>>> members = {{"active", "true"}};
      for (const auto& [key, number] : numbers) {
        verdict = Worst(verdict, number.verdict);
        members.emplace_back(key, number.text);
      }
      members.emplace_back("extra", SendUnread(random));
      rows.push_back(Object(members));
      reply = Worst(reply, verdict == Verdict::RefusesReply ? verdict : Verdict::Fits);
      // A spot left out is 0 and so not shown for spot 1, while a firstView left out is 0 and lets
      // the offer show at once.
      const bool shows = verdict == Verdict::Fits && *numbers["spot"].value == 1 && *numbers["firstView"].value <= 0;
      // Strictly greater, so of two offers with the same id the earlier one in the list is
      // expected.
      if (shows && (expected == kNone || *numbers["id"].value > expected)) {
        expected = *numbers["id"].value;
        expectedVolume = *numbers["incentiveVolume"].value;
      }
    }
    if (reply == Verdict::RefusesReply) expected = kNone;
    const std::string text = fmt::format(R"({{"eof": true, "incentiveList": [{}]}})", fmt::join(rows, ", "));
    const auto read = JsonReader::Parse<QL::IncentiveJson>(text);
    EXPECT_EQ(read.has_value(), reply != Verdict::RefusesReply) << text;
    read ? ++taken : ++refused;
    const std::optional<QL::IncentiveDto> chosen =
        read ? QL::Incentive::Judge(read->incentiveList, 1) : std::optional<QL::IncentiveDto>();
    shown += chosen.has_value();
    // The volume is compared as well, because ids can repeat and the id alone would not tell which
    // of two offers was chosen.
    const bool right = chosen ? expected == chosen->id && expectedVolume == chosen->incentiveVolume : expected == kNone;
    shownWrongly += !right;
    EXPECT_TRUE(right) << text;
  }
  if (Counting()) {
    std::cout << fmt::format(
        "offers: {} rounds, {} lists refused, {} taken; {} offers, {} numbers left out; {} shown, {} rounds that "
        "showed another offer than their numbers say, or none\n",
        rounds, refused, taken, offers, leftOut, shown, shownWrongly);
  }
}

/// A member of the record as it is sent, and what the save must then hold.
struct SentMember {
  std::optional<std::string> text;
  Verdict verdict = Verdict::Fits;
  // Stays null where the number was refused, since the record is then not taken and nothing is
  // compared.
  nlohmann::json held;  ///< Where it fits.
};

/// Members of a received record as an older version, a broken server or a hostile one sends them, and the entry
/// around it, through the receive screen: a record that lacks a key takes the record's default for it.
class ReplyFuzzReceive : public OnlinePlayer {
 protected:
  ReplyFuzzReceive() {
    SaveData::UseRacket = MstData::RacketMsts[0].racketID;
    // The defaults can be read only from an empty store, so the present contents are set aside,
    // wiped and put back before the record itself is made.
    Store::Values kept = Store::All();
    Store::DeleteAll();
    defaults = nlohmann::json::parse(QL::UsedUserSaveData::CurrentJSON());
    Restore(kept);
    record = nlohmann::json::parse(QL::UsedUserSaveData::CurrentJSON());
    // Values chosen to differ from a new player's, so that a member lost on the way shows up as a
    // difference.
    record.update({{"GenerateId", "other"},
                   {"Coin", 240},
                   {"LanguageKey", 1},
                   {"StageMaxClear", 7},
                   {"UserName", "Rally"},
                   {"LifeCounter", 12.5},
                   {"CountrySelect", 5},
                   {"CountrySelectCheck", 1},
                   {"RacketOpen", "1" + record["RacketOpen"].get<std::string>().substr(1)},
                   {"RallyAverage", "12.5,0,0,0,0,0,0,0,0,0,"}});
    server.GetApi().Answer(
        {"POST",
         "/Takeover/InsertData",
         {{"generateId", "other"}, {"name", "rally7"}, {"password", "topspin"}, {"data", record.dump()}}},
        "");
  }

  // Names the keys that are new or changed, and with a minus those that are gone, for the failure
  // message.
  static std::string Differences(const Store::Values& was, const Store::Values& is) {
    std::string keys;
    for (const auto& [key, value] : is) {
      if (!was.contains(key) || was.at(key) != value) keys += " " + key;
    }
    for (const auto& [key, value] : was) {
      if (!is.contains(key)) keys += " -" + key;
    }
    return keys;
  }

  static void Restore(const Store::Values& values) {
    // Wiping first removes keys that the saved values lack; writing alone would leave them
    // standing.
    Store::DeleteAll();
    for (const auto& [key, value] : values) {
      // Each value is written back through a Pref of its own type, so an int does not return as a
      // float or a text.
      std::visit([&]<class T>(const T& held) { Pref<T>(key).Set(held); }, value);
    }
  }

  SentMember SendMember(RandomSource& random, const std::string& key, const nlohmann::json& value) {
    const bool changed = random.Range(0, 30) == 0;
    // A record without a user id that can be kept whole is refused.
    if (key == "GenerateId") {
      if (random.Range(0, 8) != 0) return {value.dump(), Verdict::Fits, value};
      const std::pair<std::optional<std::string>, Verdict> ids[] = {{std::nullopt, Verdict::RefusesReply},
                                                                    {R"("")", Verdict::RefusesReply},
                                                                    {"null", Verdict::RefusesReply},
                                                                    {std::string(300, 'i'), Verdict::Fits},
                                                                    {std::string(4097, 'i'), Verdict::RefusesReply}};
      const auto& [id, verdict] = ids[random.Range(0, 5)];
      // The long ids are plain characters and still need quotes, which dump adds. The other
      // entries are already JSON and go out as they stand.
      if (!id || id->front() != 'i') return {id, verdict};
      return {nlohmann::json(*id).dump(), verdict, *id};
    }
    // Whole numbers have to be caught before the next branch, because is_number is true for them
    // too.
    if (value.is_number_integer()) {
      if (!changed) return {value.dump(), Verdict::Fits, value};
      // The record has no rows to drop, so a verdict that refuses a row here refuses the record.
      const Sent sent = SendNumberOrNone(random, value.get<int>());
      return {sent.text, sent.verdict, sent.value ? nlohmann::json(*sent.value) : nlohmann::json()};
    }
    if (value.is_number()) {
      // 1e39 fits a double but is beyond a float, whose limit is about 3.4e38. A number left out
      // is taken as 0.
      const std::pair<std::optional<std::string>, Verdict> floats[] = {
          {std::nullopt, Verdict::Fits},   {"1e400", Verdict::RefusesReply},  {"1e39", Verdict::RefusesReply},
          {"null", Verdict::RefusesReply}, {R"("x")", Verdict::RefusesReply}, {"01.5", Verdict::RefusesReply}};
      if (!changed) return {value.dump(), Verdict::Fits, value};
      const auto& [text, verdict] = floats[random.Range(0, 6)];
      return {text, verdict, 0.0};
    }
    if (!changed) return {value.dump(), Verdict::Fits, value};
    // A text that the record lacks or nulls is none, and the store keeps its own default; one of the wrong kind
    // refuses the record.
    const std::pair<std::optional<std::string>, Verdict> texts[] = {{std::nullopt, Verdict::Fits},
                                                                    {"null", Verdict::Fits},
                                                                    {"5", Verdict::RefusesReply},
                                                                    {"[]", Verdict::RefusesReply}};
    const auto& [text, verdict] = texts[random.Range(0, 4)];
    // Unlike numbers, a missing text falls back to what an empty store gives for that key, not to
    // an empty text.
    return {text, verdict, defaults[key]};
  }

  nlohmann::json defaults, record;
};

TEST_F(ReplyFuzzReceive, AReceivedSaveIsTakenWholeOrNotAtAll) {
  RandomSource random{27};
  driver.Run("boot");
  FinishRequests();
  const Store::Values before = Store::All();
  int rounds = 0, toRefuse = 0, toTake = 0, told = 0, taken = 0, refusedUntold = 0, takenUntold = 0, changed = 0;
  for (int round = 0; round < Rounds(150); ++round) {
    ++rounds;
    // Each round starts from the same save, so a record taken in one round cannot help or spoil
    // the next.
    Restore(before);
    Scenes::Load("Title");
    driver.Wait(0.05);
    FinishRequests();

    std::vector<std::pair<std::string, std::optional<std::string>>> members;
    nlohmann::json expected = nlohmann::json::object();
    Verdict verdict = Verdict::Fits;
    // One round in twenty sends a record with no key that the game knows, which has to be refused
    // instead of read as all defaults.
    const int shape = random.Range(0, 20);
    if (shape == 0) {
      verdict = Verdict::RefusesReply;  // No key of the record at all.
      if (random.Range(0, 2) == 0) members.emplace_back("Unknown", "1");
    } else {
      for (const auto& [key, value] : record.items()) {
        const SentMember sent = SendMember(random, key, value);
        verdict = Worst(verdict, sent.verdict);
        members.emplace_back(key, sent.text);
        expected[key] = sent.held;
      }
      members.emplace_back("Unknown", SendUnread(random));
    }
    // Whatever number was sent for the racket in use, the save must end up with the first one.
    expected["UseRacket"] = MstData::RacketMsts[0].racketID;
    // Every player owns the first racket, which the game hands out where a record's list does not say so.
    if (expected.contains("RacketOpen")) {
      expected["RacketOpen"] = "1" + expected["RacketOpen"].get<std::string>().substr(1);
    }

    // The entry: its version, which a server that keeps none leaves out, and the uid of the device that takes it.
    const std::pair<std::optional<std::string>, std::optional<int>> versions[] = {{"2", 2},
                                                                                  {std::nullopt, -1},
                                                                                  {"1", 1},
                                                                                  {"-1", -1},
                                                                                  {"3", 3},
                                                                                  {"99", 99},
                                                                                  {"null", std::nullopt},
                                                                                  {R"("2")", std::nullopt},
                                                                                  {"2.5", std::nullopt},
                                                                                  {"1e400", std::nullopt},
                                                                                  {"02", std::nullopt}};
    // Five times in six the version is the usual "2". A missing one counts as -1 and is still
    // taken, as are 1 and -1.
    const auto& [versionText, version] = versions[random.Range(0, 6) == 0 ? random.Range(1, 11) : 0];
    const std::pair<std::optional<std::string>, bool> uids[] = {{R"("theirs")", true},
                                                                {std::nullopt, false},
                                                                {R"("")", false},
                                                                {'"' + std::string(300, 'u') + '"', true},
                                                                {'"' + std::string(4097, 'u') + '"', false}};
    // Seven times in eight the uid is the usual one. One of 300 characters must be kept whole, and
    // one of 4097 refuses the entry.
    const auto& [uidText, uidKept] = uids[random.Range(0, 8) == 0 ? random.Range(1, 5) : 0];
    // The record travels as text inside the entry, so dump quotes it. A broken number in it, such
    // as 01, leaves the entry itself readable and has to be found when the record is read.
    const std::string entry = Object(
        {{"eof", "true"},
         {"savedata_var", versionText},
         {"takeover",
          Object({{"uid", uidText}, {"name", R"("rally7")"}, {"data", nlohmann::json(Object(members)).dump()}})}});
    // Version 2 is the newest that is taken; a higher one is refused and its number shown to the
    // player.
    const bool tooNew = version && *version > 2;
    const bool takes = version && !tooNew && uidKept && verdict == Verdict::Fits;
    takes ? ++toTake : ++toRefuse;

    server.Script("/Takeover/LoadFromNameAndPassword", entry);
    driver.Run(
        "tap OpenSettingDialog\n tap OpenTransferDialog\n tap OpenReceptionDialog\n type idInput rally7\n"
        " type passInput topspin");
    // Taken after the typing and just before the button, so that anything the dialogs store on the
    // way is not blamed on the refusal.
    const Store::Values ready = Store::All();
    driver.Run("tap InputChack");
    // Waits for either dialog, for up to 200 steps of 0.02 seconds, finishing requests in between
    // so that the reply can arrive.
    for (int frame = 0; frame < 200 && !FindVisible("completeDialog") && !FindVisible("failureDialog"); ++frame) {
      driver.Wait(0.02);
      FinishRequests();
    }
    const bool tookIt = FindVisible("completeDialog") != nullptr;
    ASSERT_TRUE(tookIt || FindVisible("failureDialog")) << entry.substr(0, 300);
    EXPECT_EQ(tookIt, takes) << entry.substr(0, 2000);
    if (!tookIt) {
      takes ? ++refusedUntold : ++told;
      // A refusal must leave the store exactly as it was, so the whole of it is compared, not just
      // the keys of the record.
      const bool untouched = Store::All() == ready;
      changed += !untouched;
      EXPECT_TRUE(untouched) << entry.substr(0, 300) << Differences(ready, Store::All());
      if (tooNew) {
        driver.Wait(0.3);
        EXPECT_TRUE(IsTextVisible("Ver " + std::to_string(*version)));
      }
      continue;
    }
    takes ? ++taken : ++takenUntold;
    // A record taken by mistake has failed above already, and there is no expected save to hold it
    // against.
    if (!takes) continue;
    const nlohmann::json now = nlohmann::json::parse(QL::UsedUserSaveData::CurrentJSON());
    // The running title moves these on by itself as time passes.
    for (const char* moving :
         {"AllPlayTime", "LifeCounter", "LifeMoveTime", "Life", "LogInCount", "TitleAppRateCount"}) {
      // Copying the present values into the expectation takes these keys out of the comparison.
      expected[moving] = now[moving];
    }
    // The result is a JSON patch, and an empty array means that both sides are equal.
    const nlohmann::json differences = nlohmann::json::diff(expected, now);
    // Reading uidText is allowed here because a reply that should be taken has a uid. Parsing
    // strips the quotes before the comparison.
    const bool uidWhole = QL::Takeover::Uid() == nlohmann::json::parse(*uidText).get<std::string>();
    changed += !differences.empty() || !uidWhole;
    EXPECT_EQ(differences, nlohmann::json::array()) << entry.substr(0, 2000);
    EXPECT_TRUE(uidWhole);
  }
  if (Counting()) {
    std::cout << fmt::format(
        "received saves: {} rounds, {} to refuse, {} to take; {} refused and told, {} taken; {} refused though "
        "they should be taken, {} taken though they should be refused; {} with a value other than sent or the "
        "record's default, or a save touched by a refusal\n",
        rounds, toRefuse, toTake, told, taken, refusedUntold, takenUntold, changed);
  }
}

}  // namespace
