#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "data/save_data.h"
#include "data/server_save.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "economy/presents/present_box.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "online/settings/general_controller.h"
#include "online/transfer/user_save_data.h"
#include "support/online_player.h"
#include "support/test_server.h"

// Replies as a broken or hostile server sends them, seeded: numbers changed, members dropped or nulled, numbers beyond
// a double, fractions, and values of the wrong type. Each round says beforehand, from what it changed, whether the
// game must take the reply, each row and each amount, and then checks what the game did. `BRIMTIDE_FUZZ_ROUNDS` runs
// more rounds and prints the counts.

namespace {

int Rounds(int usual) {
  const char* asked = std::getenv("BRIMTIDE_FUZZ_ROUNDS");
  return asked ? std::atoi(asked) : usual;
}

bool Counting() { return std::getenv("BRIMTIDE_FUZZ_ROUNDS") != nullptr; }

/// What the game must make of one member as it was sent.
enum class Verdict { Fits, RefusesRow, RefusesReply };

/// A member of a reply as raw JSON, since no JSON library would write 1e400; none when it is left out.
struct Sent {
  std::optional<std::string> text;
  Verdict verdict = Verdict::Fits;
  std::optional<int> value;  ///< What it says, where it fits.
};

/// A number that the game needs, sent as `value` or changed.
Sent SendNumber(RandomSource& random, int value) {
  const int pick = random.Range(0, 100);
  const auto one = [&](std::initializer_list<const char*> texts) {
    return std::string(*(texts.begin() + random.Range(0, static_cast<int>(texts.size()))));
  };
  if (pick < 80) return {std::to_string(value), Verdict::Fits, value};
  if (pick < 83) return {std::nullopt, Verdict::RefusesRow};
  if (pick < 86) return {"null", Verdict::RefusesRow};
  if (pick < 90) {
    return {one({"1e400", "-1e400", "1e309", "1e-400", "-5e-999", "123456789012345678901234567890e300"}),
            Verdict::RefusesRow};
  }
  if (pick < 93) return {std::to_string(value) + ".5", Verdict::RefusesRow};
  if (pick < 96) return {std::to_string(value) + one({".0", "e0", ".000"}), Verdict::Fits, value};
  if (pick < 98) return {one({"2147483648", "-2147483649", "1e10", "4294967297"}), Verdict::RefusesRow};
  return {one({R"("5")", "true", "[]", "{}", R"("")"}), Verdict::RefusesReply};
}

/// A member that nothing reads, which no value may harm.
std::optional<std::string> SendUnread(RandomSource& random) {
  const char* texts[] = {"1e400", "-1e999", R"("x")", "[1e309, null]", R"({"n": 1e400})", "7.5"};
  if (random.Range(0, 4) != 0) return std::nullopt;
  return texts[random.Range(0, 6)];
}

std::string Object(const std::vector<std::pair<std::string, std::optional<std::string>>>& members) {
  std::string text;
  for (const auto& [key, value] : members) {
    if (value) text += fmt::format(R"({}"{}": {})", text.empty() ? "" : ", ", key, *value);
  }
  return "{" + text + "}";
}

Verdict Worst(Verdict a, Verdict b) { return std::max(a, b); }

struct Counts {
  int rounds = 0, repliesRefused = 0, repliesTaken = 0, rows = 0, rowsRefused = 0, rowsWorthless = 0, rowsPaid = 0;
  int minted = 0, lost = 0, paidTwice = 0;
  int settingsChanged = 0, madeUp = 0, missed = 0;

  void Print(std::string_view what) const {
    if (!Counting()) return;
    std::cout << fmt::format(
        "{}: {} rounds, {} replies refused, {} taken; {} rows, {} refused, {} worth nothing, {} paid; "
        "{} coins or points minted, {} lost, {} paid twice\n",
        what, rounds, repliesRefused, repliesTaken, rows, rowsRefused, rowsWorthless, rowsPaid, minted, lost,
        paidTwice);
  }
};

class ReplyFuzz : public OnlinePlayer {
 protected:
  RandomSource random{27};
};

TEST_F(ReplyFuzz, APresentListPaysEachGoodRowOnceAndNothingElse) {
  Counts counts;
  driver.Run("boot\n tap ClickOpenButton");
  FinishRequests();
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
      const Sent item = SendNumber(random, random.Range(0, 8) == 0 ? 3 : random.Range(1, 3));
      const int amounts[] = {1, 5, 100, 9'999'999, 0, -4, 10'000'000};
      const Sent count = SendNumber(random, amounts[random.Range(0, 7)]);
      const bool descriptionIsNumber = random.Range(0, 30) == 0;
      const std::string description = descriptionIsNumber ? "12" : R"("A present")";
      Verdict verdict = Worst(Worst(idSent.verdict, item.verdict), count.verdict);
      if (descriptionIsNumber) verdict = Verdict::RefusesReply;
      reply = Worst(reply, verdict == Verdict::RefusesReply ? verdict : Verdict::Fits);
      rows.push_back(Object({{"id", idSent.text},
                             {"itemId", item.text},
                             {"count", count.text},
                             {"description", description},
                             {"extra", SendUnread(random)}}));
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
    if (reply == Verdict::RefusesReply) {
      coins = points = payable = 0;
      payableIds.clear();
    }
    server.Script("/Present/LoadPresentList", fmt::format(R"({{"eof": true, "presentList": [{}], "extra": {}}})",
                                                          fmt::join(rows, ", "), SendUnread(random).value_or("0")));

    SaveData::CoinCount = SaveData::PointCount = 0;
    const std::size_t reportsBefore = server.Requests("/Present/GetPresent").size();
    driver.Run("tap GetHistory\n tap GetList");
    FinishRequests();
    const std::size_t listed = Scenes::Root().FindAllBelow<GiftIndex>().size();
    if (reply == Verdict::RefusesReply) {
      ++counts.repliesRefused;
      EXPECT_EQ(listed, 0U) << rows.front();
      EXPECT_TRUE(IsTextVisible("The server's reply could not be read.")) << rows.front();
    } else {
      ++counts.repliesTaken;
      EXPECT_EQ(listed, rows.size()) << fmt::format("{}", fmt::join(rows, ", "));
    }
    for (int tap = 0; tap < 5 && FindVisible("GetGift"); ++tap) driver.Run("tap GetGift");
    FinishRequests();
    counts.rowsPaid += payable;
    counts.minted += SaveData::CoinCount > coins || SaveData::PointCount > points;
    counts.lost += SaveData::CoinCount < coins || SaveData::PointCount < points;
    EXPECT_EQ(SaveData::CoinCount.Get(), coins) << fmt::format("{}", fmt::join(rows, ", "));
    EXPECT_EQ(SaveData::PointCount.Get(), points);
    const std::vector<Request> reports = server.Requests("/Present/GetPresent");
    std::multiset<std::string> reportedNow;
    for (std::size_t report = reportsBefore; report < reports.size(); ++report) {
      reportedNow.insert(reports[report]["presentId"]);
    }
    EXPECT_EQ(reportedNow, (std::multiset<std::string>(payableIds.begin(), payableIds.end())))
        << "each present paid is reported once, and no other";

    // The same list again: what was paid is not paid twice.
    driver.Run("tap GetHistory\n tap GetList");
    FinishRequests();
    for (int tap = 0; tap < 5 && FindVisible("GetGift"); ++tap) driver.Run("tap GetGift");
    FinishRequests();
    const bool twice = SaveData::CoinCount != coins || SaveData::PointCount != points;
    counts.paidTwice += twice;
    EXPECT_FALSE(twice) << fmt::format("{}", fmt::join(rows, ", "));
  }
  counts.Print("presents");
}

TEST_F(ReplyFuzz, ASettingTakesOnlyANumberThatTheServerSentForIt) {
  using S = ServerSave;
  const auto value = [](const auto& setting) { return [&setting] { return static_cast<int>(setting); }; };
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
    std::map<std::pair<int, std::string>, std::set<int>> sent;
    // The last value that a row which the game takes gives a setting, within the setting's range.
    std::map<std::pair<int, std::string>, int> last;
    std::vector<std::string> rows;
    Verdict reply = Verdict::Fits;
    for (int row = random.Range(1, 5); row > 0; --row) {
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
        if (number.value) fitting.emplace_back(field, *number.value);
        members.emplace_back(field, number.text);
      }
      members.emplace_back("string1", random.Range(0, 20) == 0 ? "5" : R"("x")");
      if (members.back().second == "5") verdict = Verdict::RefusesReply;
      members.emplace_back("unread", SendUnread(random));
      rows.push_back(Object(members));
      reply = Worst(reply, verdict == Verdict::RefusesReply ? verdict : Verdict::Fits);
      if (verdict != Verdict::Fits) ++counts.rowsRefused;
      for (const auto& [field, number] : fitting) {
        if (verdict != Verdict::Fits) continue;
        sent[{*id.value, field}].insert(number);
        if (number >= (*id.value == 6 ? 1 : 0) && number <= 9'999'999) last[{*id.value, field}] = number;
      }
    }
    counts.rows += static_cast<int>(rows.size());
    reply == Verdict::RefusesReply ? ++counts.repliesRefused : ++counts.repliesTaken;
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
      if (now == before[key]) continue;
      ++counts.settingsChanged;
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

TEST(ReplyFuzzRecord, AReceivedSaveIsTakenWholeOrNotAtAll) {
  RandomSource random{27};
  SaveData::GenerateId = "other";
  SaveData::CoinCount = 240;
  const auto record = nlohmann::ordered_json::parse(QL::UsedUserSaveData::CurrentJSON());
  int rounds = 0, refused = 0, taken = 0, coinsWrong = 0;
  for (int round = 0; round < Rounds(200); ++round) {
    ++rounds;
    std::vector<std::pair<std::string, std::optional<std::string>>> members;
    Verdict verdict = Verdict::Fits;
    std::optional<int> coin;
    for (const auto& [key, value] : record.items()) {
      Sent sent{value.dump(), Verdict::Fits};
      const bool changed = random.Range(0, 40) == 0;
      if (value.is_number_integer()) {
        sent = changed ? SendNumber(random, value.get<int>()) : Sent{value.dump(), Verdict::Fits, value.get<int>()};
      } else if (changed && value.is_number()) {
        const std::pair<const char*, Verdict> floats[] = {
            {"1e400", Verdict::RefusesRow}, {"null", Verdict::RefusesRow}, {R"("x")", Verdict::RefusesReply}};
        const auto& [text, refusal] = floats[random.Range(0, 3)];
        sent = {text, refusal};
      } else if (changed) {
        // A text that the record lacks or nulls is none; one of the wrong type refuses it.
        const std::pair<std::optional<std::string>, Verdict> texts[] = {
            {std::nullopt, Verdict::Fits}, {"null", Verdict::Fits}, {"5", Verdict::RefusesReply}};
        const auto& [text, refusal] = texts[random.Range(0, 3)];
        sent = {text, refusal};
      }
      if (key == "Coin") coin = sent.value;
      verdict = Worst(verdict, sent.verdict);
      members.emplace_back(key, sent.text);
    }
    const std::optional<QL::UserSaveData> read = QL::UserSaveData::FromJSON(Object(members));
    EXPECT_EQ(read.has_value(), verdict == Verdict::Fits) << Object(members);
    if (!read || !coin) {
      refused += !read;
      continue;
    }
    ++taken;
    Store::DeleteAll();
    read->Load();
    const int expected = *coin >= 0 ? *coin : 0;
    coinsWrong += SaveData::CoinCount != expected;
    EXPECT_EQ(SaveData::CoinCount.Get(), expected);
  }
  if (Counting()) {
    std::cout << fmt::format("save records: {} rounds, {} refused whole, {} taken, {} with coins other than sent\n",
                             rounds, refused, taken, coinsWrong);
  }
}

}  // namespace
