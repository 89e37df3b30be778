/*
 * Builds a match for two people at opposite ends of one device. Each has a racket and a camera
 * that fills half of the screen, with player 2's picture turned upside down; ball, tables and
 * coins are shared. The game controller comes first, as the other parts store themselves in it or
 * call it from their buttons. Its point manager must be set before the court is built, because the
 * court's links read the judge from it. The result has one card for each possible winner, and the
 * pause dialog can be left from either end.
 */
#include "scenes/two_player/battle_scene.h"

#include "engine/render/camera.h"
#include "match/flow/point_manager_base.h"
#include "match/models/racket_model_manager.h"
#include "match/two_player/ball_off_line.h"
#include "match/two_player/off_line_battle_result.h"
#include "match/two_player/off_line_game_controller.h"
#include "match/two_player/racket_off_line.h"
#include "menus/two_player/off_line_battle_setting_manager.h"
#include "scenes/ads/ad_placements.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/page.h"
#include "scenes/match/court.h"
#include "scenes/match/gimmick_tables.h"
#include "scenes/match/play_dialogs.h"
#include "scenes/match/result_card.h"
#include "scenes/match/table_coins.h"
#include "scenes/review/review_dialogs.h"
#include "scenes/two_player/seats.h"
#include "scenes/two_player/split_hud.h"
#include "shell/review/second_rate_dialog.h"
#include "text/common.h"
#include "text/two_players.h"

namespace {

/// Half a screen holds the other player's racket at its top, and at its bottom room to step back for a lob.
constexpr float kHalfPitch = 35, kHalfFieldOfView = 46;

CameraMove& AddHalfCamera(Node& root, bool isPlayer1) {
  CameraMove& glide = AddMatchCamera(root, isPlayer1);
  Camera& camera = *glide.mainCamera;
  camera.GetNode().SetLocalEuler({kHalfPitch, 0, 0});
  camera.fieldOfView = kHalfFieldOfView;
  // Player 1 gets the lower half (y from 0 to 0.5) and player 2 the upper (0.5 to 1). The roll of
  // 180 degrees makes the upper picture upright for the person at the top.
  camera.viewport = {0, isPlayer1 ? 0 : 0.5f, 1, 0.5f};
  camera.roll = isPlayer1 ? 0 : 180;
  return glide;
}

void AddCourt(Node& root, OffLineGameController& match) {
  const CourtLinks links{match, match.pointManager->judge};
  match.stage = AddHall(root);
  match.mainCamera = AddHalfCamera(root, true);
  match.mainCamera2 = AddHalfCamera(root, false);

  // Both rackets and the ball are created before any is equipped, since the ball needs both
  // rackets.
  auto& first = root.AddChild("Player1Racket").Add<RacketOffLine>();
  auto& second = root.AddChild("Player2Racket").Add<RacketOffLine>();
  auto& ball = root.AddChild("Ball").Add<BallOffLine>();
  EquipPlayerRacket(first, *match.mainCamera, links);
  EquipPlayerRacket(second, *match.mainCamera2, links);
  EquipBall(ball, first, second, links);
  // Each chain fills two links at once: the first racket becomes the match's player and the second
  // racket's enemy, and the next line does the reverse.
  match.player = second.enemyPlayer = first;
  match.player2 = first.enemyPlayer = second;
  match.ball = ball;

  match.gimmickManager = AddGimmickTables(*match.stage, {match, ball});
  match.coinEmergenceSet = AddTableCoins(root, ball);
}

/// A player's racket stands where a flag would.
Contender SeatContender(bool isPlayer1) {
  using Setup = OffLineBattleSettingManager;
  // The racket numbers are static members of the setup manager, read once while the scene is
  // built. Each must have an entry in RacketImages().
  return {SeatName(isPlayer1),
          RacketModelManager::RacketImages().at(isPlayer1 ? Setup::Player1Racket : Setup::Player2Racket)};
}

void AddResultCard(OffLineBattleResult& result, OffLineGameController& match, bool winnerIsPlayer1) {
  ResultCard card(result, winnerIsPlayer1, winnerIsPlayer1 ? Text::PlayerOneWins : Text::PlayerTwoWins, true);
  // Player 1 stands first on both cards, whoever wins.
  card.AddScores(SeatContender(true), SeatContender(false), OffLineGameController::SetCount);

  // The card keeps their room, so that it does not jump when they appear.
  Node& buttons = PopIn(card.BeginColumn());
  // The column moves into a node of fixed height, 130, which holds the space while the buttons are
  // hidden.
  buttons.SetParent(AddNode(card.Body(), "Buttons", {0, 130}));
  // One entry for each card, in the order in which the cards are built: player 1's win, then
  // player 2's.
  result.bt.emplace_back(Fill(buttons));
  card.Primary("SceneReset", Text::Rematch, [&match] { match.SceneReset(); });
  card.BeginRow();
  card.Secondary("BattleSettingButton", Text::ToSetup, [&match] { match.BattleSettingButton(); });
  card.Add("TitleButton", Text::ToTitle, Tone::Quiet, [&match] { match.TitleButton(); });
}

void AddPauseDialog(Node& canvas, OffLineGameController& match) {
  Dialog pause = BuildPauseDialog(canvas, match);
  pause.Secondary("SceneReset", Text::Retry, [&match] { match.SceneReset(); });
  pause.BeginRow();
  pause.Add("PauseBattleSettingButton", Text::ToSetup, Tone::Quiet, [&match] { match.PauseBattleSettingButton(); });
  pause.Add("TitleButton", Text::ToTitle, Tone::Quiet, [&match] { match.TitleButton(); });

  // This resume button stands 290 above the middle and is turned round, so player 2 can read it
  // too. It makes the same PauseButton call.
  Node& across = PopIn(AddSeat(pause.Root(), false, {}, 290));
  PushButton(across, "PauseButton2", Text::Resume, Tone::Primary, [&match] { match.PauseButton(); })
      .Sized({Dialog::kInnerWidth, 62})
      .WithIcon(Icon("play"));
}

}  // namespace

void BuildOffLineBattleScene(Node& root) {
  auto& match = root.AddChild("GameController").Add<OffLineGameController>();
  match.pointManager = match.GetNode().Add<PointManagerBase>();
  Node& canvas = AddCanvas(root);
  BuildSplitHud(canvas, match);
  AddCourt(root, match);

  auto& result = AddResult<OffLineBattleResult>(canvas);
  // The point manager needs the result to report to, and the cards below are added to that same
  // object.
  match.pointManager->result = result;
  for (const bool winnerIsPlayer1 : {true, false}) AddResultCard(result, match, winnerIsPlayer1);
  AddPauseDialog(canvas, match);
  match.secondRateDialog = BuildReviewDialogs(AddAfterword(canvas, result));
  AddInterstitial(root);
}
