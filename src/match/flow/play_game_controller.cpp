/*
 * Sets up a match against the computer from the statics and then hooks into the point cycle of
 * MatchControllerBase. Start prepares table, camera and rules and leaves the match paused; the
 * start panel's callback leads through StatusCheckEnd to StartPlay. From there the base class
 * drives each point, while the overrides place rackets and ball, keep the score board's serve
 * display in step, and feed the statistics and the table coins.
 */
#include "match/flow/play_game_controller.h"

#include "data/save_data.h"
#include "data/server_save.h"
#include "data/stage_mst.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "match/ball/ball_base.h"
#include "match/camera/camera_move.h"
#include "match/coins/coin_emergence_set.h"
#include "match/flow/operation_monitor.h"
#include "match/flow/point_manager.h"
#include "match/flow/score_board.h"
#include "match/gimmicks/gimmick_manager.h"
#include "match/opponent/enemy_racket.h"
#include "match/panels/start_panel.h"
#include "match/racket/player_racket.h"
#include "menus/challenge/challenge_select_manager.h"
#include "online/clients/game_history.h"
#include "shell/navigation/old_main_manager.h"

MatchMode PlayGameController::Mode() {
  // Tested first, so a stage on a gimmick table is still Stage although GimmickGame is set as
  // well.
  if (StageGame) return MatchMode::Stage;
  if (LevelSelectGame) return MatchMode::CpuBattle;
  return GimmickGame ? MatchMode::Challenge : MatchMode::WorldTour;
}

PlayGameController::Rules PlayGameController::MatchRules() {
  return StageGame || LevelSelectGame ? Rules{WinSetPoint, SetCount} : Rules{};
}

void PlayGameController::Start() {
  // The static outlives its scene, and a number left by an earlier challenge would choose the
  // table and coins of a plain match.
  if (!GimmickGame) GimmickNumber = 0;
  gimmickManager->GimmickActive(GimmickNumber);
  if (Mode() == MatchMode::Stage && GimmickNumber == ChallengeSelectManager::Slope) {
    mainCamera->moveRotate = mainCamera->movePosition = false;
  }
  if (Mode() == MatchMode::CpuBattle) {
    // Has to be drawn before the base Start, which copies it into serverIsPlayer.
    firstServerIsPlayer = Random::CoinFlip();
    SaveData::LastCPUBattleEnemy = EnemyRacket::setNumber;
  }
  pointManager->winSetPoint = MatchRules().points;
  pointManager->setCount = MatchRules().games;

  MatchControllerBase::Start();
  scoreBoard->ServeCountCheck(serveChengeCount, serverIsPlayer);
  // Holds the rackets still until StartPlay clears it through Resume.
  pause = true;
  startPanel->Open([this] { StartRoutine(StatusCheckEnd()); });
  if (Random::Range(0, 100) < ServerSave::VideoCoinHitParcent) OldMainManager::DialogActive(true, *videoDialog);
}

void PlayGameController::GetReward() {
  OldMainManager::DialogActive(false, *videoDialog);
  OldMainManager::DialogActive(true, *videoEndDialog);
  coinEmergenceSet->PlaceVideoCoins(GimmickNumber);
  QL::GameHistory::InsertVideo(QL::GameHistory::VideoType::CoinAppear);
}

Routine PlayGameController::StatusCheckEnd() {
  co_await Seconds(0.5f);
  StartPlay();
  if (StageGame && StageMst::StageNum == 1) OldMainManager::DialogActive(true, *stageTutorialDialog);
}

RacketBase& PlayGameController::Opponent() const { return *enemy; }

// Throws std::bad_cast if the scene holds another kind of point manager.
PointManager& PlayGameController::Scoring() const { return dynamic_cast<PointManager&>(*pointManager); }

void PlayGameController::StartSet() {
  player->StartSet();
  enemy->StartSet();
  ball->StartSet();
}

void PlayGameController::PrepareServe() {
  MatchControllerBase::PrepareServe();
  scoreBoard->ServeCountCheck(serveChengeCount, serverIsPlayer);
}

void PlayGameController::ServeHit() { scoreBoard->ServeHit(serverIsPlayer); }

void PlayGameController::GameReset() {
  operationMonitor->ResetAction(pointIsPlayer);
  // Kept aside because the base GameReset goes on to PrepareServe, which overwrites pointIsPlayer
  // for the next rally.
  const bool playerScored = pointIsPlayer;
  MatchControllerBase::GameReset();
  // ResetAction has already stored the last rally, so the mean includes it.
  if (gameEnd) return operationMonitor->BattleEnd();
  if (playerScored) coinEmergenceSet->DrawTableCoin(GimmickNumber, 100);
}
