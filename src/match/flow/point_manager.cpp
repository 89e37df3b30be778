/*
 * Decides what the end of a match earns or costs in each mode. EndSet in the base class calls
 * WinResult or LoseResult; a win is recorded, and may open a racket, before the base opens the
 * result. A lost stage goes to the controller's offer instead, whose answer comes back through
 * Continue or ContinueCancel.
 */
#include "match/flow/point_manager.h"

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "match/flow/play_game_controller.h"
#include "match/flow/progress.h"
#include "match/opponent/enemy_racket.h"

namespace {

/// Counts a win in its mode's record. A challenge has none of its own.
void ResultCheck(MatchMode mode) {
  if (mode == MatchMode::Stage) {
    ++(PlayGameController::GimmickGame ? SaveData::GimmickWinCountRecord : SaveData::StageWinCountRecord);
  } else {
    ++(mode == MatchMode::CpuBattle ? SaveData::FreeWinCountRecord : SaveData::WorldTourWinCountRecord);
  }
}

}  // namespace

void PointManager::WinResult() {
  const MatchMode mode = PlayGameController::Mode();
  ResultCheck(mode);
  if (mode == MatchMode::Stage) StageResult();
  if (mode == MatchMode::WorldTour) WorldRunkingResult();
  PointManagerBase::WinResult();
}

void PointManager::LoseResult() {
  if (PlayGameController::Mode() == MatchMode::Stage) {
    gameController->ContinueCheck();
  } else {
    PointManagerBase::LoseResult();
  }
}

void PointManager::StageResult() const {
  StageCourse::RecordClear();
  RacketOpen(StageMst::StageNum, RacketData::UnLockNumberStage, *gameController->racketOpenDialog, false);
}

void PointManager::WorldRunkingResult() const {
  // setNumber counts from 0: with 3 rungs passed, opponent 3 is the next one, and beating him
  // makes it 4.
  if (EnemyRacket::setNumber < SaveData::PlayerRankingNumber) return;  // A rung already passed.
  const int beaten = ++SaveData::PlayerRankingNumber;
  RacketOpen(beaten, RacketData::UnLockNumber, *gameController->racketOpenDialog, true);
  if (beaten == MstData::kLeagueSize) SaveData::NewWorldTourOpen = 1;
}

void PointManager::Continue() {
  playerScore = enemyScore = winSetPoint - 1;
  playerPointList.clear();
  enemyPointList.clear();
  // Fills in level games so that the next one decides: 3 games give one pair, 11 - 0 and 0 - 11,
  // and a single game gives none. SendSetPoint keeps the games as they were played.
  for (int pair = 0; pair < setCount / 2; ++pair) {
    playerPointList.insert(playerPointList.end(), {winSetPoint, 0});
    enemyPointList.insert(enemyPointList.end(), {0, winSetPoint});
  }
  WriteScore();
}
