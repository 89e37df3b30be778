/*
 * Checks the JSON record that carries a save between devices, without a server or a running game.
 * The tests set values through SaveData, read them back as a record with Current, and feed altered
 * records through FromJSON and Load. They pin the member names, their order and the list lengths,
 * and they separate what refuses a whole record from what merely falls back on a default. All of
 * them share the global store, so Receive empties it before it loads.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "online/transfer/user_save_data.h"
#include "shell/text/language.h"

using nlohmann::ordered_json;
using QL::UsedUserSaveData;
using QL::UserSaveData;

namespace {

ordered_json Current() { return ordered_json::parse(UsedUserSaveData::CurrentJSON()); }

// The store is emptied first, so whatever Current reports afterwards came from the record or from
// a default, not from the previous case. A record that FromJSON refuses makes value() throw and
// fails the test.
void Receive(const ordered_json& record) {
  Store::DeleteAll();
  UserSaveData::FromJSON(record.dump()).value().Load();
}

// Lists end in a comma: Zeros(3) gives "0,0,0,".
std::string Zeros(int count) { return fmt::format("{},", fmt::join(std::vector(count, 0), ",")); }

TEST(TransferRecord, KeepsTheFormatOfRecordsAlreadyOnTheServer) {
  // An ordered_json keeps the members as they were written, so the comparison below covers their
  // order as well as their names.
  const ordered_json fresh = Current();
  std::string keys;
  for (const auto& field : fresh.items()) keys += field.key() + " ";
  EXPECT_EQ(keys,
            "GenerateId UpdateContentsVer LanguageKey RankingNumber WorldModeSelect RacketOpen RacketLevel "
            "RacketSelect StageMaxClear StageClear FreeBattleClear FreeBattleMedal FreeBattleDifficulty "
            "FreeBattleScore FreeBattleLastEnemy Coin Life LifeCounter LifeMoveTime AllPlayTime FirstWorldTour "
            "FirstTraining FirstStageSelect FirstFreeBattle RankingPlayCount TrainingPlayCount ChallengePlayCount "
            "StagePlayCount OffLineBattleCount LogInCount GachaPlayCount VideoLifeCount TutorialPlay "
            "TutorialPlayNumber WorldTourMove UseRacket CountrySelect CountrySelectCheck UserName RacketGripPosX "
            "RacketGripPosY UserDataSet WorldTourBattleCountRecord StageBattleCountRecord GimmickBattleCountRecord "
            "TrainingBattleCountRecord FreeBattleCountRecord WorldTourWinCountRecord StageWinCountRecord "
            "GimmickWinCountRecord TrainingWinCountRecord FreeWinCountRecord SpinDriveCount SpinCutCount "
            "SpinCurveRightCount SpinCurveLeftCount OutHitCount CrossHitCount ServeCount ServiceAceCount "
            "ServeReturnCount ServeReturnAceCount RallyAverageNumber RallyAverage AppRateFlg AppRateCount "
            "FirstAppRateFlg SecondAppRateFlg SecondAppRateCount TitleAppRateCount ConfigBGM ConfigSE Notification1 "
            "Notification2 LoginBonusGetCheck LoginBonusGetDate ContinuousLogin TotalLogin FirstLoginAction "
            "ContinuousLoginSub ");
  const std::pair<const char*, int> lists[] = {{"RacketOpen", 40},       {"RacketLevel", 40},    {"StageClear", 1000},
                                               {"FreeBattleClear", 200}, {"FreeBattleMedal", 3}, {"RallyAverage", 10}};
  for (const auto& [key, count] : lists) EXPECT_EQ(fresh[key], Zeros(count)) << key;

  // Stage 1 lands in the second entry of its list, while free battle 1 lands in the first. Rackets
  // go by their index in RacketMsts.
  SaveData::StageClearRecord(1, 1);
  SaveData::LevelSelectClearRecord(1, 3);
  SaveData::RacketLevelRecord(MstData::RacketMsts[1].racketID, 4);
  SaveData::RallyAverageRecord(0, 12.5f);
  SaveData::RallyAverageRecord(1, 10.f / 3);
  const ordered_json played = Current();
  EXPECT_EQ(played["StageClear"], "0,1," + Zeros(998));
  EXPECT_EQ(played["FreeBattleClear"], "3," + Zeros(199));
  EXPECT_EQ(played["RacketLevel"], "0,4," + Zeros(38));
  EXPECT_EQ(played["RallyAverage"], "12.5,3.333333," + Zeros(8));
}

TEST(TransferRecord, EveryFieldTravelsByItself) {
  // Loading derives UseRacket from RacketSelect, so it must start as a real racket or each
  // comparison would differ in it.
  SaveData::UseRacket = MstData::RacketMsts[0].racketID;
  const ordered_json fresh = Current();
  for (const auto& [key, value] : fresh.items()) {
    if (key == "UseRacket") continue;
    ordered_json record = fresh;
    if (value.is_string()) {
      const std::string text = value;
      // A list such as "0,0," becomes "1,0,". Other texts get a name with a quote and characters
      // beyond ASCII, to test escaping and encoding.
      record[key] = text.starts_with("0,") ? "1" + text.substr(1) : "名\"前";
    } else {
      // The new value must differ from the old one, so a 1 turns to 0 and other whole numbers to
      // 1. A quarter is exact in binary and survives the round trip unchanged.
      record[key] = value.is_number_float() ? ordered_json(0.25) : ordered_json(value == 1 ? 0 : 1);
    }
    Receive(record);
    // Selecting racket 1 also changes the racket in use. The expectation is adjusted only after
    // Receive, so the record that was loaded still named the old one.
    if (key == "RacketSelect") record["UseRacket"] = MstData::RacketMsts[1].racketID;
    // The diff is a JSON patch, so an empty array means that the one change arrived and no other
    // field moved.
    EXPECT_EQ(ordered_json::diff(record, Current()), ordered_json::array()) << key;
  }
}

TEST(TransferRecord, LoadingAppliesTheRacketTheLanguageAndTheLastStage) {
  ordered_json record = Current();
  // The fourth level belongs to racket 3, hence RanksAt(2) below. Stage 1 sits in the second of
  // 1000 entries, so stage 1000 has no entry and its clear must come from StageMaxClear.
  record.update({{"RacketSelect", 3}, {"RacketLevel", "0,0,0,2,"}, {"LanguageKey", 2}, {"StageMaxClear", 1000}});
  Receive(record);
  EXPECT_EQ(RacketData::id, MstData::RacketMsts[3].racketID);
  EXPECT_EQ(RacketData::powerRank, MstData::RacketMsts[3].RanksAt(2).power);
  EXPECT_EQ(Language::NowLanguage, Language::Chinese);
  EXPECT_EQ(SaveData::StageClearLoad(1000), 1);
}

TEST(TransferRecord, NonsenseFallsBackOnDefaults) {
  SaveData::UseRacket = MstData::RacketMsts[0].racketID;
  ordered_json expected = Current(), record = expected;
  // Each value has the right kind but lies out of range, so it is replaced by itself and the
  // record as a whole is still accepted.
  record.update({{"RacketSelect", 40},
                 {"LanguageKey", 3},
                 {"RankingNumber", 201},
                 {"CountrySelect", 999},
                 {"Life", -1},
                 {"ConfigBGM", 7},
                 {"AllPlayTime", 1e30},
                 {"RacketGripPosY", -50},
                 {"UserName", std::string(5000, 'x')},
                 {"RacketOpen", Zeros(40) + "1,1,"},
                 {"RacketLevel", "10,-1,"},
                 {"RallyAverage", "nan,inf,1e99,"},
                 {"FreeBattleClear", "1,,x,2,"},
                 {"Unknown", true}});
  Receive(record);
  // Entries that are empty or no number become 0 but keep their place, so the 2 stays fourth.
  expected["FreeBattleClear"] = "1,0,0,2," + Zeros(196);
  EXPECT_EQ(ordered_json::diff(expected, Current()), ordered_json::array());
}

TEST(TransferRecord, AKeyThatItLacksTakesTheRecordsDefaultAndOnlyAWrongKindOrNoKeyAtAllRefusesIt) {
  // These fail as a whole: no JSON object, no known key, a wrong kind, or a number that cannot be
  // held. A float ends near 3.4e38, so 1e39 is refused where a merely odd value would fall back.
  for (const char* text : {"", "null", "[]", "{}", R"({"Unknown":1})", "{\"Coin\":", R"({"Coin":"7"})",
                           R"({"Coin":null})", R"({"UserName":5})", R"({"LifeCounter":1e39})", R"({"Coin":0.5})",
                           R"({"GenerateId":"me","Coin":01})", R"({"GenerateId":"me","Coin":1e400-5})"}) {
    EXPECT_FALSE(UserSaveData::FromJSON(text)) << text;
  }
  // Values unlike the defaults, so that a member taken from the record's default can be told from
  // one left over.
  SaveData::GenerateId = "me";
  SaveData::UseRacket = MstData::RacketMsts[0].racketID;
  SaveData::LanguageKey = 1;
  SaveData::CoinCount = 7;
  SaveData::LifeCounter = 2.5f;
  SaveData::UserName = "Rally";
  SaveData::RallyAverageRecord(0, 12.5f);
  const ordered_json full = Current();
  ordered_json record = full;
  for (const char* key : {"LanguageKey", "Coin", "LifeCounter", "UserName", "RallyAverage"}) record.erase(key);
  // A null text counts as a missing one and yields "Player", whereas a null number refuses the
  // record.
  record["UserName"] = nullptr;
  record["Unknown"] = {1, 2};
  const std::optional<UserSaveData> read = UserSaveData::FromJSON(record.dump());
  ASSERT_TRUE(read && read->IsWhole());
  Store::DeleteAll();
  read->Load();
  ordered_json expected = full;
  expected.update(
      {{"LanguageKey", 0}, {"Coin", 0}, {"LifeCounter", 0.0}, {"UserName", "Player"}, {"RallyAverage", Zeros(10)}});
  EXPECT_EQ(ordered_json::diff(expected, Current()), ordered_json::array());

  // An id must have 1 to 4096 characters. Outside that the record still parses, but IsWhole
  // reports false, since a shortened id would name another player.
  for (const std::string& id : {std::string(), std::string(4097, 'x')}) {
    record["GenerateId"] = id;
    EXPECT_FALSE(UserSaveData::FromJSON(record.dump()).value().IsWhole()) << id.size();
  }
  record["GenerateId"] = std::string(4096, 'x');
  EXPECT_TRUE(UserSaveData::FromJSON(record.dump()).value().IsWhole()) << "an id is kept whole";
  record.erase("GenerateId");
  EXPECT_FALSE(UserSaveData::FromJSON(record.dump()).value().IsWhole());
}

}  // namespace
