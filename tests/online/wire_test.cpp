/*
 * Calls the online clients one after another and compares the last request the test server
 * received, flattened to one line of text, with the line expected for that call. Saved values are
 * set first, because the requests carry them. The table runs in its written order against one
 * server, and the registering row has to stay last: it replaces the id "me" that the rows before
 * it expect.
 */
#include <gmock/gmock.h>

#include "data/save_data.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "online/clients/feed_back.h"
#include "online/clients/game_history.h"
#include "online/clients/general.h"
#include "online/clients/present.h"
#include "online/clients/user.h"
#include "online/offers/incentive.h"
#include "support/test_server.h"

using namespace QL;

namespace {

// Writes the fields in their stored order and keeps repeated keys, so a changed order or a lost
// duplicate changes the text. Nothing is escaped: a value with spaces or an ampersand appears as
// it is, and an empty value leaves a bare "key=".
std::string Describe(const Request& request) {
  std::string text = request.method + " " + request.path;
  for (const auto& [key, value] : request.fields) text += " " + key + "=" + value;
  return text;
}

TEST(Wire, EveryOperationArrivesWithItsKeysInOrderAndTheServerAcceptsIt) {
  TestServer server;
  // Static storage lets the listener write here without a capture and keeps the string alive
  // however long the listener stays registered.
  static std::string lastEntry;
  Log::Listen([](Log::Level, std::string_view entry) { lastEntry = entry; });
  Device::SetLocale("ja_JP");
  SaveData::GenerateId = "me";
  // The fraction is expected to be cut, not rounded: 125.9 is sent as play_time=125.
  SaveData::AllPlayTime = 125.9F;
  SaveData::RankingPlayCount = 1;
  SaveData::TrainingPlayCount = 2;
  SaveData::UseRacket = 3;
  SaveData::LogInCount = 4;
  SaveData::CoinCount = 5;
  SaveData::TutorialPlayNumber = 6;
  SaveData::MaxClearStage = 7;
  // Records 0 and 1 become the first two parts of medal=12_5_0; the third is not set here and goes
  // out as 0.
  SaveData::MedalCountSaveRecord(0, 12);
  SaveData::MedalCountSaveRecord(1, 5);

  // Starts with a space, so it can be appended directly to a path or to the field before it.
  const std::string device = " appVer=" + Device::AppVersion() + " model=" + Device::Model();
  // The id comes first and a common tail follows the event's own keys. The sub_int is 0 unless a
  // row passes one, as InsertGameStage does for its last argument, 6.
  const auto event = [](const std::string& name, const std::string& keys, int subInt = 0) {
    return fmt::format("POST /GameHistory/{} generate_id=me {} debug=0 sub_int={} sub_string= app_ver={}", name, keys,
                       subInt, Device::AppVersion());
  };
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[] { User::Login(); }, "POST /User/Login generateId=me" + device},
      {[] { UserDataManager::Login({}, {}); }, "POST /UserData/Login generate_id=me diamond=5"},
      {UserDataManager::LoginGetSend, "POST /UserData/LoginGetSend generate_id=me diamond=5"},
      {[] { General::GetGeneralList({}); }, "GET /General/GetGeneralList"},
      {[] { Incentive::GetIncentiveList({}); }, "GET /Incentive/GetIncentiveList"},
      {[] { Present::LoadPresentList({}, {}); }, "POST /Present/LoadPresentList generateId=me"},
      {[] { Present::LoadPresentHistoryList({}, {}); }, "POST /Present/LoadPresentHistoryList generateId=me"},
      {[] {
         // A list travels as one repeated key, so the ids 4 and 9 give two presentId fields.
         Present::GetPresent({4, 9}, {}, {});
       },
       "POST /Present/GetPresent generateId=me presentId=4 presentId=9"},
      {[] { FeedBackManager::Send(1, "楽しい & a+b=%41"); },
       "POST /FeedBack/Send generate_id=me type=1 comment=楽しい & a+b=%41 app_ver=" + Device::AppVersion()},
      {[] { TakeOverUser::InsertTakeOverUser(); },
       "POST /TakeOverUser/InsertTakeOverUser generate_id=me language=Japanese" + device},
      {BrimtideUserManager::Send,
       "POST /BrimtideUser/Send4 generate_id=me play_time=125 ranking_count=1 training_count=2 racket=3 login_count=4 "
       "coin=5 tutorial=6 stage_max=7 medal=12_5_0 debug=0"},
      {[] { GameHistory::InsertGameStage(1, 2, 3, "s", 4, 5, 6); },
       event("InsertGameStage", "stage_number=1 continue_count=2 player_id=3 set_point=s result=4 play_time=5", 6)},
      {[] { GameHistory::InsertGameNormal(1, 2, "s", 3, 4); },
       event("InsertGameNormal", "enemy_id=1 player_id=2 set_point=s result=3 play_time=4")},
      {[] { GameHistory::InsertGameChallenge(1, 2, 3, "s", 4, 5); },
       event("InsertGameChallenge", "gimmick_number=1 gimmick_level=2 player_id=3 set_point=s result=4 play_time=5")},
      {[] { GameHistory::InsertGameFree(1, 2, "s", 3, 4, 5, 6); },
       event("InsertGameFree", "enemy_id=1 player_id=2 set_point=s result=3 play_time=4 difficult=5 set_num=6")},
      {[] { GameHistory::InsertGameOffLine(1, 2, "s", 3, 4, 5, 6); },
       event("InsertGameOffLine", "player_1=1 player_2=2 set_point=s result=3 play_time=4 battle_count=5 set_num=6")},
      {[] { GameHistory::InsertGameTraining(1, 2, 3, 4, 5, 6, 7, 8, 9); },
       event("InsertGameTraining",
             "training_id=1 player_id=2 score=3 result=4 play_time=5 power=6 spin=7 control=8 stamina=9")},
      {[] { GameHistory::InsertDiamondUse(GameHistory::SpendType::Lives, 50, 7, 5); },
       event("InsertDiamondUse", "type_name=ライフ type_id=2 use_num=50 rest_num=7", 5)},
      {[] { GameHistory::InsertGacha(1, 2, 3, 4, "Title"); },
       event("InsertGacha", "racket_id=1 racket_level=2 gacha_count=3 rest_num=4 scene_name=Title language=Japanese")},
      {[] { GameHistory::InsertVideo(GameHistory::VideoType::LifeRepair); },
       event("InsertVideo", "type_name=ライフ回復 type_id=3 get_type=1 get_num=1 play_level=0 play_count=0")},
      {[] { User::RequestDeleteAccount({}, {}); }, "POST /User/RequestDeleteAccount generateId=me"},
      {[] { User::Register(); }, "POST /User/Register language=Japanese" + device},
  };
  for (const auto& [send, expected] : cases) {
    send();
    // Both checks look only at the latest request and the latest log entry, so the reply has to be
    // handled before they run.
    FinishRequests();
    EXPECT_EQ(Describe(server.Requests().back()), expected);
    EXPECT_THAT(lastEntry, testing::StartsWith("JsonController : Success"));
  }
  EXPECT_EQ(SaveData::GenerateId.Get().size(), 36U) << "registering stores the server's id";

  // An empty id drops the whole field, unlike sub_string, which is sent with an empty value.
  User::SetGenerateId("");
  User::Login();
  FinishRequests();
  EXPECT_EQ(Describe(server.Requests().back()), "POST /User/Login" + device);
}

}  // namespace
