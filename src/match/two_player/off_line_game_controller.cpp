/*
 * Runs a two-player match by adding the scoreboard, the gimmick table and the coins to the base
 * controller's flow. Start hands over the setup choices and begins play last. The board slides in
 * as a rally ends, and GameReset sends it out again while the match goes on.
 */
#include "match/two_player/off_line_game_controller.h"

#include "data/mst_data.h"
#include "data/save_data.h"
#include "match/ball/ball_base.h"
#include "match/camera/camera_move.h"
#include "match/coins/coin_emergence_set.h"
#include "match/flow/point_manager_base.h"
#include "match/gimmicks/gimmick_manager.h"
#include "match/racket/player_racket.h"
#include "match/two_player/score_board_offline.h"
#include "menus/two_player/off_line_battle_setting_manager.h"
#include "online/clients/game_history.h"
#include "shell/navigation/scene_change.h"

namespace {

using Setup = OffLineBattleSettingManager;

/// A coin may follow a point of either player, so each point has half the usual chance.
constexpr int kCoinLots = 200;

int RacketId(int racketNumber) { return MstData::RacketMsts.at(racketNumber).racketID; }

}  // namespace

void OffLineGameController::Start() {
  // Set before the base Start, so that the server and the rules are in place while it runs.
  firstServerIsPlayer = Setup::FirstServeIsPlayer1;
  pointManager->setCount = SetCount;
  pointManager->winSetPoint = WinSetPoint;
  MatchControllerBase::Start();
  scoreBoard->OffLineBattleInitialize();
  gimmickManager->GimmickActive(GimmickNumber);
  StartPlay();
}

void OffLineGameController::Update() {
  MatchControllerBase::Update();
  scoreBoard->ScoreBoardUpdate();
}

RacketBase& OffLineGameController::Opponent() const { return *player2; }

void OffLineGameController::StartSet() {
  player->StartSet();
  player2->StartSet();
  ball->StartSet();
}

Routine OffLineGameController::RallyEnd(bool let, Action judgeAnim) {
  // This is a plain function that returns the base routine, so the board starts to move at the
  // call itself, not when the routine is first resumed.
  scoreBoard->BoardSlide(pointIsPlayer);
  return MatchControllerBase::RallyEnd(let, std::move(judgeAnim));
}

void OffLineGameController::GameReset() {
  MatchControllerBase::GameReset();
  // Once the match is over the board stays in view and no further coin is drawn.
  if (gameEnd) return;
  mainCamera2->MoveReset();
  // The wait happens inside the routine, so the reset does not stop here for it.
  StartRoutine(scoreBoard->BoardSlideHide(addInterval + serveIntervalTime));
  coinEmergenceSet->DrawTableCoin(GimmickNumber, kCoinLots);
}

void OffLineGameController::SendResult() const {
  QL::GameHistory::InsertGameOffLine(RacketId(Setup::Player1Racket), RacketId(Setup::Player2Racket),
                                     pointManager->SendSetPoint(), sendResult, static_cast<int>(playTime),
                                     SaveData::OffLineBattleCount, Setup::SelectScoreNumber,
                                     coinEmergenceSet->coinGetCount);
  QL::BrimtideUserManager::Send();
}

void OffLineGameController::BattleSettingButton() { LeaveTo(SceneName::OffLineBattleSetting); }

void OffLineGameController::PauseBattleSettingButton() {
  // BattleSettingButton posts nothing itself, so the running match has to be posted before the
  // scene is left.
  SendResult();
  BattleSettingButton();
}

void OffLineGameController::SceneReset() {
  AdShow([] {
    SceneChange::FadeCanvasGroup(SceneName::OffLineBattle);
    // Counted when the callback runs, not at the press. SendResult posts this count with the
    // match.
    ++SaveData::OffLineBattleCount;
  });
}
