/*
 * Shows what is about to be played and starts it when the panel is dismissed. Open keeps the
 * callback, has the subclass write its text and brings up the tap prompt after a delay; EndAction
 * hides the panel and runs the callback. The subclasses read the menus' static choices, which must
 * therefore be set before Open.
 */
#include "match/panels/start_panel.h"

#include <fmt/format.h>

#include "data/mst_data.h"
#include "data/save_data.h"
#include "engine/ui/label.h"
#include "match/flow/play_game_controller.h"
#include "match/opponent/enemy_racket.h"
#include "menus/level/level_select_manager.h"
#include "shell/text/local_names.h"
#include "text/common.h"
#include "text/match.h"
#include "training/training_game_controller.h"

namespace {

constexpr float kPromptDelay = 3;

/// An opponent whom the player has passed has dropped a place.
std::string PresentRank(int enemyNumber) {
  // With a PlayerRankingNumber of 10, opponent 10 shows its own rank and opponent 4 that of row 3.
  // Opponent 0 has no row before it, hence the fixed text below.
  if (enemyNumber >= SaveData::PlayerRankingNumber) return LocalRank(MstData::EnemyMsts.at(enemyNumber));
  if (enemyNumber > 0) return LocalRank(MstData::EnemyMsts.at(enemyNumber - 1));
  return Language::Pick("101位", "101st", "第101位");
}

}  // namespace

void StartPanel::Open(Action onTap) {
  action = std::move(onTap);
  Write();
  // The prompt may still be showing from an earlier opening.
  tapUi->Hide();
  GetNode().Show();
  StartRoutine(TapUIActive());
}

Routine StartPanel::TapUIActive() const {
  co_await Seconds(kPromptDelay);
  tapUi->Show();
}

void StartPanel::EndAction() {
  // Normal speed returns before the callback, so play does not begin slowed or frozen.
  Time::scale = 1;
  GetNode().Hide();
  if (action) action();
}

// A computer battle takes precedence if both flags are set.
void EnemyStatusCheck::Write() const {
  if (GameControllerBase::LevelSelectGame) return WriteCpuBattle();
  if (PlayGameController::GimmickGame) return WriteChallenge();
  WriteWorldTour();
}

void EnemyStatusCheck::WriteCpuBattle() const {
  title->SetText(Text::CpuBattle);
  // The roster index starts at 0, the level shown at 1.
  nameText->SetText(fmt::format("Lv.   {}", EnemyRacket::setNumber + 1));
  rankText->SetText(" :  " + LocalDifficulty(LevelSelectManager::difficulty));
  levelText->SetText(fmt::format("{} {} {} {}", PlayGameController::WinSetPoint, Text::PointsUnit(),
                                 PlayGameController::SetCount, GamesUnit(PlayGameController::SetCount)));
}

// Leaves rankText untouched, as a challenge has no rank.
void EnemyStatusCheck::WriteChallenge() const {
  title->SetText(Text::PanelChallengeMode);
  nameText->SetText(" : " + LocalTableName(PlayGameController::GimmickNumber));
  levelText->SetText(" : " + LocalDifficulty(PlayGameController::GimmickLevel));
}

void EnemyStatusCheck::WriteWorldTour() const {
  const EnemyMst& enemy = MstData::EnemyMsts.at(EnemyRacket::setNumber);
  title->SetText(Text::WorldTour);
  nameText->SetText(" : " + LocalName(enemy));
  rankText->SetText(" : " + PresentRank(enemy.EnemyId));
  levelText->SetText(fmt::format(" : {}", enemy.level));
}

void StageContensCheck::Write() const {
  // Stages count from 1 and rows from 0, so stage 3 reads row 2. A stage number of 0 falls back to
  // the first row.
  const StageMst& stage = MstData::StageMsts.at(std::max(StageMst::StageNum - 1, 0));
  title->SetText(StageMst::Title(StageMst::StageNum));
  if (StageMst::TrainingStage) {
    // Not the row's own target, which a continue may have lowered.
    scoreText->SetText(Localization::Format(Text::DrillTarget, TrainingGameController::ClearCount));
    setText->SetText(Localization::Format(Text::DrillTime, stage.trainingTime));
    levelText->SetText(fmt::format("{} : {}", Text::DrillLevel(), stage.trainingLevel + 1));
  } else {
    scoreText->SetText(fmt::format("{}{}", stage.score, Text::PointsSuffix()));
    // Only the English text puts a space between the number and its unit.
    setText->SetText(fmt::format("{}{}{}", stage.set, Language::Pick("", " ", ""), GamesUnit(stage.set)));
    levelText->SetText(fmt::format("{} : {}", Text::OpponentLevel(), MstData::EnemyMsts.at(stage.enemyNumber).level));
  }
}
