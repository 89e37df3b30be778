/*
 * Builds the field list for each kind of play event and posts it under an operation name that
 * selects the URL. The event methods supply only what is particular to them, and a shared helper
 * adds the user id, the debug flag, the extra number and the application's version. The summary
 * counters are read straight from the save data and posted separately, without that helper.
 */
#include "online/clients/game_history.h"

#include <algorithm>

#include "data/save_data.h"
#include "engine/device/device.h"
#include "online/request/json_controller.h"
#include "online/request/url.h"

namespace QL {
namespace {

/// The server tells debug builds by this flag; the game has no debug mode.
constexpr int kDebug = 0;
// Points, lives, continue and gacha, in the order of SpendType. A new spend type needs its title
// at the same position, or the lookup by id - 1 picks the wrong one or throws.
constexpr std::array kSpendTitles{"ポイント", "ライフ", "コンティニュー", "ガチャ"};

// Takes the fields by value, because it puts the user id in front of them and the common fields
// behind them before posting. The handlers are left empty, so callers carry on without a result.
void Insert(std::string_view operation, int subInt, PostFields fields) {
  fields.emplace(fields.begin(), "generate_id", SaveData::GenerateId.Get());
  fields.insert(fields.end(),
                {{"debug", kDebug}, {"sub_int", subInt}, {"sub_string", ""}, {"app_ver", Device::AppVersion()}});
  JsonController<JsonBase>(Url::GameHistory(operation), {}, {}, fields);
}

}  // namespace

void GameHistory::InsertGameStage(int stageNumber, int continueCount, int playerId, const std::string& setPoint,
                                  int result, int playTime, int subInt) {
  // A stage match is identified by its stage number and is the only match event here that reports
  // continues.
  Insert("InsertGameStage", subInt,
         {{"stage_number", stageNumber},
          {"continue_count", continueCount},
          {"player_id", playerId},
          {"set_point", setPoint},
          {"result", result},
          {"play_time", playTime}});
}

void GameHistory::InsertGameNormal(int enemyId, int playerId, const std::string& setPoint, int result, int playTime,
                                   int subInt) {
  Insert("InsertGameNormal", subInt,
         {{"enemy_id", enemyId},
          {"player_id", playerId},
          {"set_point", setPoint},
          {"result", result},
          {"play_time", playTime}});
}

void GameHistory::InsertGameChallenge(int gimmickNumber, int gimmickLevel, int playerId, const std::string& setPoint,
                                      int result, int playTime, int subInt) {
  // The gimmick and its level stand where the normal match has its enemy id.
  Insert("InsertGameChallenge", subInt,
         {{"gimmick_number", gimmickNumber},
          {"gimmick_level", gimmickLevel},
          {"player_id", playerId},
          {"set_point", setPoint},
          {"result", result},
          {"play_time", playTime}});
}

void GameHistory::InsertGameFree(int enemyId, int playerId, const std::string& setPoint, int result, int playTime,
                                 int difficult, int setNum, int subInt) {
  // Besides the fields of a normal match, a free match reports the difficulty and the number of
  // sets, since the two are passed in for each match.
  Insert("InsertGameFree", subInt,
         {{"enemy_id", enemyId},
          {"player_id", playerId},
          {"set_point", setPoint},
          {"result", result},
          {"play_time", playTime},
          {"difficult", difficult},
          {"set_num", setNum}});
}

void GameHistory::InsertGameOffLine(int player1, int player2, const std::string& setPoint, int result, int playTime,
                                    int battleCount, int setNum, int subInt) {
  // Both sides are people here, so two racket fields replace the single player_id and there is no
  // enemy_id.
  Insert("InsertGameOffLine", subInt,
         {{"player_1", player1},
          {"player_2", player2},
          {"set_point", setPoint},
          {"result", result},
          {"play_time", playTime},
          {"battle_count", battleCount},
          {"set_num", setNum}});
}

void GameHistory::InsertGameTraining(int trainingId, int playerId, int score, int result, int playTime, int power,
                                     int spin, int control, int stamina, int subInt) {
  // A drill has a score instead of set scores, and carries the four stats as the caller gives
  // them.
  Insert("InsertGameTraining", subInt,
         {{"training_id", trainingId},
          {"player_id", playerId},
          {"score", score},
          {"result", result},
          {"play_time", playTime},
          {"power", power},
          {"spin", spin},
          {"control", control},
          {"stamina", stamina}});
}

void GameHistory::InsertDiamondUse(SpendType type, int useNum, int restNum, int obtained) {
  const int id = static_cast<int>(type);
  // What was obtained travels in the common sub_int field. Buying lives has id 2, so its title is
  // at index 1; the enum starts at 1 and the array at 0.
  Insert("InsertDiamondUse", obtained,
         {{"type_name", kSpendTitles.at(id - 1)}, {"type_id", id}, {"use_num", useNum}, {"rest_num", restNum}});
}

void GameHistory::InsertGacha(int racketId, int racketLevel, int gachaCount, int restNum, const std::string& sceneName,
                              int subInt) {
  // The scene name tells from which screen the draw was made.
  Insert("InsertGacha", subInt,
         {{"racket_id", racketId},
          {"racket_level", racketLevel},
          {"gacha_count", gachaCount},
          {"rest_num", restNum},
          {"scene_name", sceneName},
          {"language", Device::SystemLanguage()}});
}

void GameHistory::InsertVideo(VideoType type) {
  const int id = static_cast<int>(type);
  // Only the type varies between video events; the amounts and play fields are fixed, and sub_int
  // is 0.
  Insert("InsertVideo", 0,
         {{"type_name", VideoTitleArray.at(id - 1)},
          {"type_id", id},
          {"get_type", 1},
          {"get_num", 1},
          {"play_level", 0},
          {"play_count", 0}});
}

void BrimtideUserManager::Send() {
  // Play time is stored as a float, and converting one beyond the range of int is undefined. The
  // upper bound of 2,000,000,000 stays below the int maximum of 2,147,483,647.
  const int playTime = static_cast<int>(std::clamp(SaveData::AllPlayTime.Get(), 0.0F, 2e9F));
  // This bypasses the shared helper, so the user id and debug flag are listed here, and no
  // application version is sent.
  JsonController<JsonBase>(Url::BrimtideUser("Send4"), {}, {},
                           {{"generate_id", SaveData::GenerateId.Get()},
                            {"play_time", playTime},
                            {"ranking_count", SaveData::RankingPlayCount.Get()},
                            {"training_count", SaveData::TrainingPlayCount.Get()},
                            {"racket", SaveData::UseRacket.Get()},
                            {"login_count", SaveData::LogInCount.Get()},
                            {"coin", SaveData::CoinCount.Get()},
                            {"tutorial", SaveData::TutorialPlayNumber.Get()},
                            {"stage_max", SaveData::MaxClearStage.Get()},
                            {"medal", SaveData::MaxMedal()},
                            {"debug", kDebug}});
}

}  // namespace QL
