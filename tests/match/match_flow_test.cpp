/*
 * Plays matches point by point and compares the scoreboard, the serve icons, the dialogs and the
 * waiting times with what the rules of play demand. A test chooses its match, boots the scene,
 * calls Begin and then feeds Play a string in which P scores for the player, E for the opponent
 * and L for nobody. AwaitServe runs on to the next serve and returns how long that took. Settings
 * come before Boot, and several checks concern static state that outlives a scene.
 */
#include <gtest/gtest.h>

#include "data/save_data.h"
#include "engine/ui/label.h"
#include "match/camera/camera_move.h"
#include "match/flow/judge.h"
#include "match/flow/point_manager_base.h"
#include "match/flow/score_board.h"
#include "menus/challenge/challenge_select_manager.h"
#include "support/umpired_match.h"

namespace {

/// The scoreboard, as "games points - games points".
std::string Score() {
  const PointManagerBase& scoring = *UmpiredMatch::Match().pointManager;
  return scoring.playerSetCount->GetText() + " " + scoring.playerScoreText->GetText() + " - " +
         scoring.enemySetCount->GetText() + " " + scoring.enemyScoreText->GetText();
}

/// The scoreboard's serve icons: "PP" when the player has two serves left.
std::string ServesShown() {
  const ScoreBoard& board = *UmpiredMatch::Match().scoreBoard;
  std::string shown;
  // Only active icons add a letter, so the length of the result is the number of serves left.
  for (const Ref<Node>& icon : board.player.serveIcons) shown += icon->IsActiveSelf() ? "P" : "";
  for (const Ref<Node>& icon : board.enemy.serveIcons) shown += icon->IsActiveSelf() ? "E" : "";
  return shown;
}

}  // namespace

TEST(MatchFlow, ServesAlternateInPairsAndSinglyFromDeuce) {
  UmpiredMatch game;
  game.ChooseStage(2, 3, 3);
  game.Boot("Game");
  game.Begin();
  EXPECT_EQ(ServesShown(), "PP");

  const struct {
    const char *rally, *score, *serves;
    // The wait is 0.5 while the same side serves on, 4 when the serve passes over or a new game
    // starts, and 5 at deuce. With games to 3, 2-2 and 3-3 are deuce, 3-2 does not win, and 5-3
    // does, which clears the points.
    double wait;
  } points[] = {
      {"P", "0 1 - 0 0", "P", 0.5}, {"L", "0 1 - 0 0", "P", 0.5}, {"E", "0 1 - 0 1", "EE", 4},
      {"E", "0 1 - 0 2", "E", 0.5}, {"P", "0 2 - 0 2", "P", 5},   {"P", "0 3 - 0 2", "E", 4},
      {"E", "0 3 - 0 3", "P", 5},   {"E", "0 3 - 0 4", "E", 4},   {"E", "0 0 - 1 0", "EE", 4},
      {"P", "0 1 - 1 0", "E", 0.5}, {"P", "0 2 - 1 0", "PP", 4},  {"P", "1 0 - 1 0", "PP", 4},
  };
  for (const auto& point : points) {
    SCOPED_TRACE(point.score);
    game.Play(point.rally);
    EXPECT_EQ(Score(), point.score);
    EXPECT_EQ(ServesShown(), point.serves);
    // A wait of 5 occurs only in the deuce rows, so it also tells whether the banner is due.
    EXPECT_EQ(game.Shows("deuse"), point.wait == 5);
    EXPECT_FALSE(game.Match().serve);
    EXPECT_NEAR(game.AwaitServe(), point.wait, 0.05);
  }
  EXPECT_FALSE(GameControllerBase::gameEnd);
}

TEST(MatchFlow, AMatchOfThreeGamesChangesEndsAndGoesToWhoeverWinsTwo) {
  UmpiredMatch game;
  game.ChooseCpuBattle(1, 3, 3);
  game.Boot("Game");
  game.Begin();
  game.Play("PEPP");
  EXPECT_NEAR(game.Match().stage->LocalEuler().y, 180, 0.1);
  // The second game is lost 0-3. The third stands at 2-3 after these rallies, which is no win
  // without a lead of two; the next E makes it 2-4 and ends the match.
  game.Play(
      "EEE"
      "PPEEE");
  EXPECT_FALSE(GameControllerBase::gameEnd);
  game.Play("E");
  EXPECT_EQ(game.Match().pointManager->SendSetPoint(), "3 - 1 , 0 - 3 , 2 - 4");
  game.Run("until shown loseUI\n wait 5");
  EXPECT_TRUE(game.Match().serveInterval);
  EXPECT_FALSE(game.Shows("winUI"));
  EXPECT_EQ(SaveData::MedalTotal(), 0);
}

TEST(MatchFlow, APauseHoldsTheWaitForTheServe) {
  UmpiredMatch game;
  game.Run("boot Game\n back\n tap EndAction\n wait 1\n back\n until shown PauseDialog\n wait 10");
  EXPECT_TRUE(game.Match().serveInterval);
  game.Run("back\n tap ForcedPauseButton\n tap PauseButton");
  // One second of the wait passes before the pause and about three remain after it, so the ten
  // spent under PauseDialog do not count.
  EXPECT_NEAR(game.AwaitServe(), 3, 0.2);
  game.Run("wait 0.5\n expect-text Swipe up");
}

TEST(MatchFlow, AContinueCostsCoinsAndResumesAtDeuceInTheDecidingGame) {
  UmpiredMatch game;
  game.ChooseStage(2, 3, 3);
  game.Run("set CoinCountSave int 49\n boot Game");
  game.Begin();
  game.Play(
      "EEE"
      "EEE");
  // With 49 coins Continue leads to the shop instead. Backing out must cost nothing and leave the
  // offer standing over a paused match.
  game.Run(
      "tap Continue\n until shown coinShop\n back\n until hidden coinShop\n back\n wait 5\n expect CoinCountSave 49");
  EXPECT_TRUE(game.Shows("continueDialog"));
  EXPECT_TRUE(game.Match().pause);

  SaveData::CoinCount = 120;
  game.Run("tap Continue\n expect CoinCountSave 70");
  // The 50 coins turn the lost 0-2 into one game each at 2-2, so two points in a row decide the
  // match either way.
  EXPECT_EQ(Score(), "1 2 - 1 2");
  EXPECT_EQ(ServesShown(), "P");
  EXPECT_NEAR(game.AwaitServe(), 4, 0.2);
  game.Play("E");
  EXPECT_EQ(Score(), "1 2 - 1 3");
  EXPECT_EQ(ServesShown(), "E");
  game.Play("E");
  game.Run("tap Continue\n expect CoinCountSave 20");
  game.Play("PP");
  EXPECT_TRUE(game.Shows("winUI"));
}

TEST(MatchFlow, AVideoThatEndsAfterGivingUpDoesNotReviveTheMatch) {
  UmpiredMatch game;
  game.ChooseStage(2, 3, 1);
  game.Boot("Game");
  game.Begin();
  game.Play("EEE");
  game.Run("tap ContinueCancel");
  // This stands for the video's late callback: the refusal has to win, leaving the lost game on
  // the board.
  game.Match().Continue(true);
  EXPECT_TRUE(game.Match().pause);
  EXPECT_EQ(Score(), "0 0 - 1 0");
}

TEST(MatchFlow, LeavingInTheMiddleOfTheDeuceBannerLeavesNoTrace) {
  UmpiredMatch game;
  game.ChooseCpuBattle(1, 3, 1);
  game.Boot("Game");
  game.Begin();
  // Two points each in a game to 3 brings up deuce, so the exit falls while its banner is running.
  // The flag and the time scale are static and would carry over into the next scene.
  game.Play("PPEE");
  game.Run("back\n tap SceneReset\n tap CloseInterstitial\n until shown EndAction\n until scene Game");
  EXPECT_FALSE(Judge::DeuseFlag);
  EXPECT_EQ(Time::scale, 1);
}

TEST(MatchFlow, ARallyThatEndsAsThePlayerLeavesIsNotScored) {
  UmpiredMatch game;
  game.ChooseStage(2, 3, 1);
  game.Boot("Game");
  game.Begin();
  game.Play("PP");
  game.AwaitServe();
  game.Run("back\n tap TitleButton");
  // At 2-0 this failed serve would be the winning third point, so a cleared stage 2 would show
  // that the rally still counted.
  game.Match().StartRoutine(game.Match().RallyEnd(false, {}));  // The opponent's serve fails.
  game.Run("until scene Title");
  EXPECT_EQ(SaveData::StageClearLoad(2), 0);
}

TEST(MatchFlow, TheCameraStandsStillOnAStageWithASlope) {
  UmpiredMatch game;
  game.ChooseStage(2, 3, 1);
  PlayGameController::GimmickGame = true;
  PlayGameController::GimmickNumber = ChallengeSelectManager::Slope;
  // A value other than 0 is needed here, so that the 0 expected below can only come from booting
  // the scene.
  PlayGameController::TableColorNumber = 5;
  game.Boot("Game");
  EXPECT_FALSE(game.Match().mainCamera->movePosition || game.Match().mainCamera->moveRotate);
  EXPECT_EQ(PlayGameController::TableColorNumber, 0);
}
