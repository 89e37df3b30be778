// How a match against the computer ends: the continue, the result and the ways out of the scene.

#include "data/mst_data.h"
#include "data/save_data.h"
#include "economy/rackets/racket_open_dialog.h"
#include "engine/scene/node.h"
#include "match/coins/coin_emergence_set.h"
#include "match/flow/continue_offer.h"
#include "match/flow/play_game_controller.h"
#include "match/flow/point_manager.h"
#include "match/opponent/enemy_racket.h"
#include "menus/level/level_select_manager.h"
#include "online/clients/game_history.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/navigation/scene_change.h"
#include "shell/widgets/follow_up.h"

namespace {

SceneName SelectScene(MatchMode mode) {
  switch (mode) {
    case MatchMode::Stage: return SceneName::StageSelect;
    case MatchMode::CpuBattle: return SceneName::LevelSelect;
    case MatchMode::Challenge: return SceneName::ChallengeSelect;
    case MatchMode::WorldTour: break;
  }
  return SceneName::Ranking;
}

/// Counts a match that starts from the one before, outside the course.
void BattleCountCheck() {
  if (GameControllerBase::LevelSelectGame) {
    ++SaveData::FreeBattleCountRecord;
  } else {
    ++SaveData::RankingPlayCount;
    ++SaveData::WorldTourBattleCountRecord;
  }
}

void PlayOpponent(int enemyNumber) {
  EnemyRacket::setNumber = enemyNumber;
  EnemyRacket::aiNumberSet = true;
  SceneChange::FadeCanvasGroup(SceneName::Game);
}

void PlayNextOpponent() {
  // Stops at the last opponent, who is simply played again.
  const int next = std::min(EnemyRacket::setNumber + 1, MstData::kEnemyCount - 1);
  // On the ladder, reaching index kLeagueSize switches the selected mode; a computer battle leaves
  // that choice alone.
  if (!GameControllerBase::LevelSelectGame && next >= MstData::kLeagueSize) SaveData::WorldModeSelect = 1;
  BattleCountCheck();
  PlayOpponent(next);
}

}  // namespace

// PointManager::LoseResult calls this in the middle of scoring, while gameEnd is still false. With
// continueSet raised, GameReset returns before it changes ends or prepares a serve, and pause
// keeps the rackets still until the offer is answered.
void PlayGameController::ContinueCheck() {
  ++continueCheck;
  continueSet = pause = true;
  OldMainManager::SetBackAction({});  // The offer has to be answered.
  continueDialog->Open();
}

// Until Accept agrees, nothing of the match changes here. Then the score goes back to deuce, the
// change of ends that GameReset skipped is made up for, and Resume lifts the pause and readies the
// serve.
void PlayGameController::Continue(bool videoContinue) {
  if (!continueDialog->Accept(videoContinue)) return;
  continueSet = false;
  Scoring().Continue();
  SetChenge();
  // Has to follow SetChenge, which resets the count to 0. The next point raises it from 1 to 2,
  // which is kServesPerTurn, so the serve passes after one point.
  serveChengeCount = 1;  // It is deuce.
  Resume();
}

void PlayGameController::ContinueCancel() {
  continueDialog->GetNode().Hide();
  Scoring().ContinueCancel();
  // GameReset returned long ago without a result, because gameEnd was not yet set, so the result
  // is handled from here.
  Result();
}

void PlayGameController::Result() {
  MatchControllerBase::Result();
  // A win may have opened the racket dialog during scoring, before this runs; the news then waits
  // until that one closes.
  if (!racketOpenDialog->GetNode().IsActiveSelf()) DialogCloseNextCheck();
}

void PlayGameController::DialogCloseNextCheck() {
  if (SaveData::NewWorldTourOpen == 1) FollowUp::Show(*newWorldOpenDialog, [] { SaveData::NewWorldTourOpen = 0; });
}

void PlayGameController::SendResult() const {
  using QL::GameHistory;
  const std::string& sets = pointManager->SendSetPoint();
  // setNumber counts from 0 and the history from 1, so opponent 0 is posted as 1.
  const int enemyId = EnemyRacket::setNumber + 1;
  const int racketId = SaveData::UseRacket;
  const int seconds = static_cast<int>(playTime);
  const int coins = coinEmergenceSet->coinGetCount;
  switch (Mode()) {
    // Returns at once, so a stage does not reach the Send below the switch.
    case MatchMode::Stage: return SendResultStage(continueCheck, sets, coins);
    case MatchMode::CpuBattle:
      GameHistory::InsertGameFree(enemyId, racketId, sets, sendResult, seconds, LevelSelectManager::difficulty,
                                  LevelSelectManager::pointsSetNumber, coins);
      break;
    case MatchMode::Challenge:
      GameHistory::InsertGameChallenge(GimmickNumber, GimmickLevel, racketId, sets, sendResult, seconds);
      break;
    case MatchMode::WorldTour:
      GameHistory::InsertGameNormal(enemyId, racketId, sets, sendResult, seconds, coins);
      break;
  }
  QL::BrimtideUserManager::Send();
}

void PlayGameController::NextLevelButton() {
  if (StageGame) return NextStage();
  AdShow(PlayNextOpponent);
}

void PlayGameController::SceneReset() {
  if (StageGame) {
    // Without a life the shop has opened instead, and neither the counters nor the scene may
    // change.
    if (!PayLife()) return;
    ++SaveData::StagePlayCount;
    ++(GimmickGame ? SaveData::GimmickBattleCountRecord : SaveData::StageBattleCountRecord);
  } else {
    BattleCountCheck();
  }
  AdShow([] {
    ++SaveData::RankingPlayCount;
    // Only the opponent is set again; the mode, table and rules stay in their statics and so
    // repeat the match.
    PlayOpponent(EnemyRacket::setNumber);
  });
}

void PlayGameController::SelectButton() {
  // Result has already posted a finished match, so posting here would double it. In a running
  // match sendResult still holds its initial Quit.
  if (!gameEnd) SendResult();
  LeaveTo(SelectScene(Mode()));
}
