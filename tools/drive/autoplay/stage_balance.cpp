#include "drive/autoplay/stage_balance.h"

#include <fmt/format.h>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "data/server_save.h"
#include "drive/autoplay/autoplayer.h"
#include "drive/autoplay/tally.h"
#include "drive/driver.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "match/flow/continue_offer.h"
#include "match/flow/play_game_controller.h"
#include "match/flow/point_manager_base.h"
#include "match/flow/progress.h"

namespace {

/// Far more than the longest match lasts, in seconds of game time.
constexpr double kLongestMatch = 3600;
/// Rounds of deuce after which a game has gone on far longer than any played out would: at each of them both sides
/// have lost a point that they served, or both have won one. A racket left resting never returns a serve and wins up
/// to four in five of its own, so that its games at deuce may go ten rounds once in ten; forty, once in seven thousand.
constexpr int kLongestDeuce = 40;

int Shown(const Ref<Label>& score) { return std::stoi(score->GetText()); }

}  // namespace

std::string_view TableName(const StageMst& stage) {
  constexpr std::array kTableNames{"plain", "hole", "slide", "fore-hole", "slope", "hit", "move", "fall-out"};
  return kTableNames.at(stage.stageType == StageMst::StageType::GimmickStage ? stage.stageNumber : 0);
}

StageMatch PlayStageMatch(Driver& driver, const StageMst& stage, Tally* shots, std::optional<int> table) {
  StageCourse::Start(stage.stageID + 1);
  if (table) {
    PlayGameController::GimmickNumber = *table;
    PlayGameController::GimmickGame = *table != 0;
  }
  driver.AwaitScene();
  driver.Run("tap EndAction");
  if (stage.stageID == 0) driver.Run("tap CloseStageTutorialDialog");
  if (shots) Scenes::Root().AddChild("Scorer").Add<Scorer>(*shots);
  const PlayGameController& match = *Scenes::Root().FindBelow<PlayGameController>();
  const PointManagerBase& score = *match.pointManager;
  // Read off the scoreboard, as a player would see that the game does not end.
  const auto isEndless = [&] {
    return std::min(Shown(score.playerScoreText), Shown(score.enemyScoreText)) >= score.winSetPoint + kLongestDeuce;
  };
  driver.Until([&] { return GameControllerBase::gameEnd || match.continueDialog->GetNode().IsActive() || isEndless(); },
               kLongestMatch, "the match did not end");
  if (isEndless()) {
    return {false, true,
            fmt::format("endless at {} - {}", score.playerScoreText->GetText(), score.enemyScoreText->GetText())};
  }
  return {GameControllerBase::gameEnd && score.WinPlayer1(), false, score.SendSetPoint()};
}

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
    std::vector<std::string> scores;
    bool won = false;
    while (!won && std::ssize(scores) < tries) {
      StageMatch played = PlayStageMatch(driver, stage);
      won = played.won;
      scores.push_back(std::move(played.score));
    }
    out << fmt::format("stage {}, {} table, opponent {} level {}, {} points x {}, racket {}: {} {} ({})\n", number,
                       TableName(stage), stage.enemyNumber, MstData::EnemyMsts.at(stage.enemyNumber).level, stage.score,
                       stage.set, racket, won ? "won at try" : "lost all", scores.size(), fmt::join(scores, " / "))
        << std::flush;
    if (!won) unwon.push_back(number);
  }
  if (!unwon.empty()) throw DriveError(fmt::format("never won: {}", fmt::join(unwon, ", ")));
}
