/*
 * Plays matches between two people on one screen through the driver, which runs scripted commands,
 * sends touches and waits for conditions. TwoPlayers turns a spot seen from a player's own side
 * into a screen point through that player's racket and camera, and builds from it the swipe, the
 * serve and the return that the tests chain into rallies. Its waits have time limits and messages,
 * so a ball that does not come is reported. The table and the winning score are static settings,
 * chosen before the match scene loads.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/save_data.h"
#include "drive/driver.h"
#include "drive/saves.h"
#include "drive/sight.h"
#include "engine/device/screen.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "match/ball/ball_base.h"
#include "match/camera/camera_move.h"
#include "match/flow/point_manager_base.h"
#include "match/racket/player_racket.h"
#include "match/two_player/off_line_game_controller.h"
#include "menus/two_player/off_line_battle_setting_manager.h"
#include "scenes/match/court_values.h"
#include "support/test_server.h"

namespace {

using Kind = InputEvent::Kind;
using Setup = OffLineBattleSettingManager;

/// Two people with a finger each. Places on the table are given as each of them sees their own half.
class TwoPlayers : public Driver {
 public:
  explicit TwoPlayers(const DriverOptions& options = {}) : Driver(options) { WriteAdListOfEveryAd(); }

  // These are looked up on each call, because the tests load the scene anew and a kept reference
  // would point into the old one.
  static OffLineGameController& Match() { return *Scenes::Root().FindBelow<OffLineGameController>(); }
  static BallBase& Ball() { return *Match().ball; }
  static PlayerRacket& Racket(bool isPlayer1) { return isPlayer1 ? *Match().player : *Match().player2; }

  void Finger(bool isPlayer1, Kind kind, Vec2 spot) {
    const PlayerRacket& racket = Racket(isPlayer1);
    // Mirrored turns a spot in the player's own view into a place on the table: {0.5, -1.5} puts
    // player 2's racket at x -0.5. The tests also use it the other way, to see the ball as a
    // player does.
    const Vec3 place = racket.Mirrored({spot.x, CourtValues::kTouchHeight, spot.y});
    // The flag doubles as the finger's number, 1 for player 1 and 0 for player 2, so both can be
    // down at once.
    Touch(kind, racket.mainCamea->mainCamera->WorldToScreenPoint(place), isPlayer1);
  }

  /// Puts the finger down at `from`, and swipes forwards until the ball has been hit.
  void Swipe(bool isPlayer1, Vec2 from, float step, const std::function<bool()>& isTime) {
    Finger(isPlayer1, Kind::Down, from);
    Wait(0.1);
    Until(isTime, 10, "the ball did not come");
    // Counted only once the ball has come, so that the other side's stroke before it is not taken
    // for this one.
    const int hits = Ball().rallyCount;
    Until(
        [&] {
          // The condition itself moves the finger: each time it is checked, the swipe goes one
          // step further, until the count of strokes rises.
          Finger(isPlayer1, Kind::Move, from += Vec2(0, step));
          return Ball().rallyCount > hits;
        },
        0.5, "the ball was missed");
    Finger(isPlayer1, Kind::Up, from);
  }

  void Serve(bool isPlayer1, float x = 0) {
    // Waits out the pause between points and any serve already made, and makes sure that the turn
    // is this player's; swiping earlier would not serve.
    Until([&] { return !Match().serveInterval && !Match().serve && Match().ServerIsPlayer() == isPlayer1; }, 15,
          "no serve");
    Swipe(isPlayer1, {x, -1.95f}, 0.1f, [] { return true; });
  }

  void Return(bool isPlayer1) {
    // The ball must have become playable and be deeper than 1.2 on the player's own side, so that
    // the swipe from -2 meets it on the way forward.
    Swipe(isPlayer1, {0, -2}, 0.1f,
          [&] { return Ball().CanBeHit() && Racket(isPlayer1).Mirrored(Ball().Position()).z < -1.2f; });
  }
};

TEST(TwoPlayers, SetUpAMatchServeFromEachSideAndRally) {
  TestServer server;
  server.Script("/UserData/Login", "", 500);  // Keeps the login bonus out of the way.
  server.SetContent("adList", AdListOfEveryAd());
  DriverOptions options;
  options.server = server.Url();
  TwoPlayers game(options);
  game.Run("save finished\n boot\n tap OffLineBattle\n until scene OffLineBattleSetting");

  // Both carousels at once. Dragged back from the first racket, each comes round to the last ones.
  game.Run(
      "touch 0 down -100 -200\n touch 1 down 100 200\n wait 0.1\n touch 0 move -80 -200\n touch 1 move 80 200\n wait "
      "0.1");
  game.Run(
      "touch 0 move 20 -200\n touch 1 move -120 200\n wait 0.5\n touch 0 up 20 -200\n touch 1 up -120 200\n wait 2");
  EXPECT_EQ(Setup::Player1Racket, 39);
  EXPECT_EQ(Setup::Player2Racket, 38);
  game.Run(
      "tap GimmickChangeUp\n wait 0.2\n tap GimmickChangeUp\n wait 0.2\n tap GimmickChangeUp\n wait 0.2\n tap "
      "GimmickChangeUp");
  // Player 1 takes the ready back before player 2 gives one, so only one of them is ready and the
  // scene has to stay.
  game.Run("tap ScoreChengeUp\n tap FirstServerChenge\n tap Ready1\n tap Unready1\n tap Ready2\n wait 1");
  EXPECT_EQ(Scenes::ActiveName(), "OffLineBattleSetting");
  game.Run("tap Ready1\n until scene OffLineBattle");
  EXPECT_EQ(OffLineGameController::GimmickNumber, 4);
  EXPECT_EQ(OffLineGameController::WinSetPoint, 5);

  // Player 2 was made the first server above, and the serve changes after two points.
  for (const bool isPlayer1 : {false, false, true}) {
    game.Serve(isPlayer1);
    game.Return(!isPlayer1);
    game.Return(isPlayer1);
    // The serve and both returns each add one.
    EXPECT_EQ(game.Ball().rallyCount, 3);
    game.Until([&] { return game.Ball().rallyEnd; }, 20, "the rally did not end");
  }

  game.Run("back\n tap PauseBattleSettingButton\n tap CloseInterstitial\n until scene OffLineBattleSetting");
  const auto posts = server.Requests("/GameHistory/InsertGameOffLine");
  ASSERT_EQ(posts.size(), 1u);
  // The game counts rackets from 0 and the server from 1, so racket 38 is posted as 39.
  EXPECT_EQ(posts[0]["player_2"], "39");
  EXPECT_EQ(posts[0]["result"], "2");
}

TEST(TwoPlayers, AFingerMovesOnlyTheRacketOfItsHalfWhateverTheOtherIsDoing) {
  TwoPlayers game;
  game.Run("boot OffLineBattle\n wait 1");
  for (const bool isPlayer1 : {true, false}) {
    const Vec3 other = game.Racket(!isPlayer1).Position();
    game.Finger(isPlayer1, Kind::Down, {0.5f, -1.5f});
    game.Wait(0.1);
    EXPECT_NEAR(game.Racket(isPlayer1).Position().x, isPlayer1 ? 0.5 : -0.5, 0.01);
    // Compared exactly: the other racket may not move at all.
    EXPECT_EQ(game.Racket(!isPlayer1).Position(), other);
    game.Finger(isPlayer1, Kind::Up, {0.5f, -1.5f});
    game.Wait(0.1);
  }

  game.Touch(Kind::Down, *ReachablePoint(*FindVisible("ForcedPauseButton")) - Vec2(0, 10));
  game.Finger(false, Kind::Down, {-0.3f, -1.5f});
  game.Wait(0.1);
  EXPECT_NEAR(game.Racket(false).Position().x, 0.3, 0.01);
}

TEST(TwoPlayers, TheSameFastSwipeMakesTheMirrorImageOfTheSameServe) {
  TwoPlayers game;
  game.Boot("OffLineBattle");
  std::vector<Vec3> velocities;
  for (const bool isPlayer1 : {true, false}) {
    Setup::FirstServeIsPlayer1 = isPlayer1;
    Scenes::Load("OffLineBattle");
    game.Wait(4);
    // Seeded after the wait, right before the swipe, so that both serves draw the same random
    // numbers.
    Random::Seed(7);
    // It is past the ball within one frame, so only a hit box that has grown can meet it.
    game.Swipe(isPlayer1, {0.3f, -1.8f}, 0.9f, [] { return true; });
    // Seen from the server's own side, the two velocities can be compared directly, and a forward
    // one has a positive z.
    velocities.push_back(game.Racket(isPlayer1).Mirrored(game.Ball().myRD->Velocity()));
  }
  EXPECT_GT(velocities[0].z, 2);
  EXPECT_LT(glm::distance(velocities[0], velocities[1]), 1e-2);
}

TEST(TwoPlayers, OnTheSlideTableAServeDownTheMiddleLandsAndTheMatchEnds) {
  OffLineGameController::GimmickNumber = 2;  // The sliding halves.
  OffLineGameController::WinSetPoint = 3;
  TwoPlayers game;
  game.Boot("OffLineBattle");
  // Each player serves twice down the centre line, where the halves meet.
  for (int point = 0; point < 4; ++point) {
    const bool player1Serves = game.Match().ServerIsPlayer();
    game.Serve(player1Serves);
    // The ball stops being untouchable when it lands, so this ends at the landing or at a fault.
    // The two checks below rule out the fault and a landing on the server's own half.
    game.Until([&] { return !game.Ball().noHit || game.Ball().rallyEnd; }, 5, "the serve did not come down");
    EXPECT_FALSE(game.Ball().rallyEnd) << point;
    EXPECT_GT(game.Racket(player1Serves).Mirrored(game.Ball().Position()).z, 0) << point;
    game.Until([&] { return game.Ball().rallyEnd; }, 20, "the rally did not end");
    // The flag must clear before the next pass asks who serves.
    game.Until([&] { return !game.Ball().rallyEnd; }, 20, "no next point");
  }
  game.Run("autoplay good");
  game.Until([] { return GameControllerBase::gameEnd; }, 3000, "the match did not end");
}

TEST(TwoPlayers, OnTheHoleTableAShotThatComesBackOverTheNetIsTheHittersPoint) {
  OffLineGameController::GimmickNumber = 1;
  TwoPlayers game;
  game.Boot("OffLineBattle");
  game.Serve(true);
  game.Until([&] { return game.Ball().Position().z > 0; }, 5, "the serve did not cross");
  // Player 1's shot meets the far lip of the middle hole and comes back to where the racket is held.
  game.Ball().GetNode().SetPosition({0, 0.827f, 0.45f});
  // The ball is placed and sent by hand because an ordinary serve would not meet the lip of the
  // hole reliably.
  game.Ball().myRD->SetVelocity({0, -2, 3.4f});
  game.Finger(true, Kind::Down, {0, -0.8f});
  game.Until([&] { return game.Ball().rallyEnd; }, 5, "the rally did not end");
  // Only the serve was counted: the racket held at z -0.8 did not make a second stroke of the ball
  // coming back.
  EXPECT_EQ(game.Ball().rallyCount, 1);
  game.Until([&] { return game.Match().pointManager->playerScoreText->GetText() == "1"; }, 5, "player 1 did not score");
  EXPECT_EQ(game.Match().pointManager->enemyScoreText->GetText(), "0");
}

TEST(TwoPlayers, ABallThatStopsOnTheNetIsTheReceiversPointUnlessItHasLandedBeyond) {
  TwoPlayers game;
  game.Boot("OffLineBattle");
  const PointManagerBase& points = *game.Match().pointManager;
  // Both cases run in one match with player 1 serving, so the scores add up. The first ball has
  // crossed without landing and gives player 2 the point; the second has landed and gives it to
  // player 1, hence 1 - 1.
  const struct {
    bool landsFirst;
    const char *player1, *player2;
  } cases[] = {{false, "0", "1"}, {true, "1", "1"}};
  for (const auto [landsFirst, player1, player2] : cases) {
    game.Serve(true);
    game.Until([&] { return landsFirst ? game.Ball().CanBeHit() : game.Ball().Position().z > 0; }, 5, "no serve");
    game.Ball().GetNode().SetPosition({0.2f, 0.98f, 0});
    // Without any speed the ball rests on top of the net, where no landing would end the rally.
    game.Ball().myRD->SetVelocity({});
    game.Until([&] { return game.Ball().rallyEnd; }, 3, "the ball lies on the net for ever");
    game.Until(
        [&] { return points.playerScoreText->GetText() == player1 && points.enemyScoreText->GetText() == player2; }, 5,
        fmt::format("not {} - {}", player1, player2));
  }
}

class TwoPlayerTables : public testing::TestWithParam<int> {};

TEST_P(TwoPlayerTables, CarryAMatchOfThreeGamesToItsResultAndARematch) {
  OffLineGameController::GimmickNumber = GetParam();
  OffLineGameController::WinSetPoint = 3;
  TwoPlayers game;
  game.Run("boot OffLineBattle\n autoplay good");
  int longestRally = 0;
  game.Until(
      [&] {
        // Noted at each check, because the count belongs to the current rally and the longest one
        // may be long over when the match ends.
        longestRally = std::max(longestRally, game.Ball().rallyCount);
        return GameControllerBase::gameEnd;
      },
      3000, "the match did not end");
  EXPECT_GE(longestRally, 4);
  // Autoplay stops first, so that it does not play on in the rematch. The pause button shows that
  // the new match is up, and the saved count of 1 that the finished one was counted once.
  game.Run(
      "autoplay off\n tap SceneReset\n tap CloseInterstitial\n until shown ForcedPauseButton\n expect "
      "OffLineBattleCountSave 1");
}

// The end of the range is excluded, so the tables are 0 to 7.
INSTANTIATE_TEST_SUITE_P(TwoPlayers, TwoPlayerTables, testing::Range(0, 8));

}  // namespace
