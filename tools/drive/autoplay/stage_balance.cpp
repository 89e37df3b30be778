#include "drive/autoplay/stage_balance.h"

#include <fmt/format.h>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "data/server_save.h"
#include "drive/autoplay/autoplayer.h"
#include "drive/driver.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "match/flow/continue_offer.h"
#include "match/flow/play_game_controller.h"
#include "match/flow/point_manager_base.h"
#include "match/flow/progress.h"

namespace {

constexpr std::array kTableNames{"plain", "hole", "slide", "fore-hole", "slope", "hit", "move", "fall-out"};
/// Far more than the longest match lasts, in seconds of game time.
constexpr double kLongestMatch = 3600;

/// Plays the stage until it is won or lost, and answers whether it was won, with its games' scores.
std::pair<bool, std::string> PlayMatch(Driver& driver, const StageMst& stage) {
  StageCourse::Start(stage.stageID + 1);
  driver.AwaitScene();
  driver.Run("tap EndAction");
  if (stage.stageID == 0) driver.Run("tap CloseStageTutorialDialog");
  const PlayGameController& match = *Scenes::Root().FindBelow<PlayGameController>();
  driver.Until([&] { return GameControllerBase::gameEnd || match.continueDialog->GetNode().IsActive(); }, kLongestMatch,
               "the match did not end");
  const PointManagerBase& score = *match.pointManager;
  return {GameControllerBase::gameEnd && score.WinPlayer1(), score.SendSetPoint()};
}

}  // namespace

int EquipProgressRacket(int stageNumber) {
  const auto isEarned = [stageNumber](int unlockStage) { return unlockStage < stageNumber; };
  const auto index = static_cast<int>(std::ranges::count_if(RacketData::UnLockNumberStage, isEarned)) - 1;
  SaveData::PlayerSelectRacket = index;
  RacketData::Load(MstData::RacketMsts.at(index));
  return index;
}

void PlayCourseMatches(Driver& driver, int first, int last, int tries, std::ostream& out) {
  if (!Autoplayer::On(true)) throw DriveError("autoplay is off");
  ServerSave::VideoCoinHitParcent = 0;  // Its offer would cover the start panel.
  std::vector<int> unwon;
  for (const StageMst& stage : MstData::StageMsts) {
    const int number = stage.stageID + 1;
    if (stage.stageType == StageMst::StageType::TrainingStage || number < first || number > last) continue;

    const int racket = EquipProgressRacket(number);
    const bool isGimmick = stage.stageType == StageMst::StageType::GimmickStage;
    std::vector<std::string> scores;
    bool won = false;
    while (!won && std::ssize(scores) < tries) {
      auto [isWin, score] = PlayMatch(driver, stage);
      won = isWin;
      scores.push_back(std::move(score));
    }
    out << fmt::format("stage {}, {} table, opponent {} level {}, {} points x {}, racket {}: {} {} ({})\n", number,
                       kTableNames.at(isGimmick ? stage.stageNumber : 0), stage.enemyNumber,
                       MstData::EnemyMsts.at(stage.enemyNumber).level, stage.score, stage.set, racket,
                       won ? "won at try" : "lost all", scores.size(), fmt::join(scores, " / "))
        << std::flush;
    if (!won) unwon.push_back(number);
  }
  if (!unwon.empty()) throw DriveError(fmt::format("never won: {}", fmt::join(unwon, ", ")));
}
