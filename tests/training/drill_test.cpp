/*
 * Plays the training drills in the real game, driven by script commands and, where a script cannot
 * reach, by setting the ball, the target or the save directly. Gym boots the game and brings it to
 * a stage or a free drill; the tests then score, fail, continue, retry or quit, and compare the
 * controller's state, the visible texts and the save. Progress, settings and the chosen drill live
 * in static members, which carry over from one scene to the next. Scores, clock and ball belong to
 * the controller of the scene that is loaded.
 */
#include <gtest/gtest.h>

#include "data/save_data.h"
#include "drive/driver.h"
#include "drive/saves.h"
#include "drive/sight.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/services/mobile_ads.h"
#include "engine/store/profile.h"
#include "engine/ui/ui.h"
#include "match/ball/ball_base.h"
#include "match/flow/continue_offer.h"
#include "match/flow/progress.h"
#include "match/racket/player_racket.h"
#include "menus/training/training_select_manager.h"
#include "shell/navigation/scene_change.h"
#include "support/test_server.h"
#include "training/drills/targets.h"
#include "training/drills/training_check.h"
#include "training/training_game_controller.h"

namespace {

using Drill = TrainingGameController;
using enum Drill::TrainingMenu;

// Stages of the course, with their targets.
constexpr int kBreak9 = 256, kSnipe16 = 354, kSpin4 = 360, kRally8 = 37, kBreak1 = 11, kBreak15 = 340, kSnipe2 = 17,
              kSpin1 = 29;

/// The real game, taken straight to a drill as the menus would.
struct Gym : Driver {
  // The 500 coins matter to the tests that pay for continues, at 50 each.
  explicit Gym(const DriverOptions& options = {}) : Driver(options) {
    WriteAdListOfEveryAd();
    Run("set TutorialPlaySave int 1\n set CoinCountSave int 500\n boot");
  }

  // Looked up anew at each call, because continuing or retrying loads the scene again and a kept
  // reference would point at the old controller. The Training scene must be loaded.
  static Drill& Controller() { return *Scenes::Root().FindBelow<Drill>(); }
  static int Score() { return Controller().trainingCheck->scoreCount; }

  // A continue goes from Training to Training, so without the short wait the check could pass on
  // the scene that is being left.
  void AwaitScene() { Run("wait 0.1\n until scene Training"); }

  // Unlike a free drill, a stage waits for a tap on EndAction.
  void StartStage(int number) {
    StageCourse::Start(number);
    AwaitScene();
    Run("tap EndAction");
  }

  // The choice is written to static members before the scene change, since the controller that
  // uses it does not exist yet.
  void StartFree(Drill::TrainingMenu menu, int level) {
    Drill::StageGame = false;
    TrainingSelectManager::menu = menu;
    Drill::trainingLevel = level;
    SceneChange::FadeCanvasGroup(SceneName::Training);
    AwaitScene();
  }

  void AwaitFeed() {
    Until([] { return Controller().ballServe; }, 10, "no ball was fed");
  }

  // Gives up through the pause dialog, which needs a drill that has begun, and leaves the offer to
  // continue on screen. The caller answers it with Continue or ContinueCancel.
  void Fail() {
    Until([] { return !Controller().pause; }, 10, "the drill did not begin");
    Run("back\n tap TrainingEnd\n until shown continueDialog\n wait 0.5");
  }

  // Needs the offer that Fail leaves open. It stops before EndAction, so that a test can still
  // read the new target.
  void ContinueStage() {
    Run("tap Continue");
    AwaitScene();
  }

  /// Sends the ball that is in play into the target from just in front and above, as if that stroke had hit it.
  template <class Target>
  void Shoot(std::optional<HitNumber> stroke) {
    // Without a stroke the ball still carries Smash, so that the missing player's shot is all that
    // sets it apart from a ball that scores.
    Drill& drill = Controller();
    drill.playerShot = stroke.has_value();
    drill.player->hitNumber = stroke.value_or(HitNumber::Smash);
    drill.ball->noHit = true;
    Frame();
    const Vec3 target = Scenes::Root().FindBelow<Target>()->GetNode().Position();
    // At 3 units a second the ball covers the 0.25 in about 0.08 s, falling some 0.07 by its own
    // speed, so it meets the target well within the 0.2 s waited.
    drill.ball->GetNode().SetPosition(target + Vec3(0, 0.1f, -0.25f));
    drill.ball->myRD->SetVelocity({0, -0.8f, 3});
    Wait(0.2);
  }
};

TEST(Drills, TheExpertClearsEachFreeDrillAtEachLevel) {
  const struct {
    Drill::TrainingMenu menu;
    std::array<std::pair<int, float>, 3> targetAndTime;
  } drills[] = {{Break, {{{6, 40}, {8, 40}, {9, 40}}}},
                {Snipeing, {{{7, 40}, {9, 40}, {10, 40}}}},
                {Spin, {{{1, 55}, {1, 55}, {1, 55}}}},
                {Rally, {{{16, 50}, {30, 60}, {34, 70}}}}};
  Gym gym;
  gym.Run("autoplay expert");
  for (const auto& [menu, targetAndTime] : drills) {
    for (int level = 0; level < 3; ++level) {
      SCOPED_TRACE(testing::Message() << "drill " << static_cast<int>(menu) << ", level " << level);
      const int wins = SaveData::TrainingWinCountRecord;
      // The expert may miss a drill, so it has up to three tries at each level. The loop stops at
      // the first win, which is why the count must have grown by exactly one.
      for (int tries = 0; tries < 3 && SaveData::TrainingWinCountRecord == wins; ++tries) {
        gym.StartFree(menu, level);
        EXPECT_EQ(std::pair(Drill::ClearCount, Drill::MaxTime), targetAndTime[level]);
        // The limit lies above the longest drill, 70 s.
        gym.Until([] { return Drill::gameEnd; }, 80, "the drill did not end");
        gym.Wait(4);
      }
      EXPECT_EQ(SaveData::TrainingWinCountRecord, wins + 1);
    }
  }
  // Searching for "tage" finds the word with a capital or a small S; only the text "Stages" is
  // allowed.
  for (const std::string& text : Ui::VisibleTexts()) {
    EXPECT_TRUE(text == "Stages" || text.find("tage") == text.npos) << "a free drill's result names a stage: " << text;
  }
  EXPECT_EQ(SaveData::MaxClearStage, 0);
}

TEST(Drills, OnlyThePlayersSmashBreaksABlock) {
  const struct {
    std::optional<HitNumber> stroke;
    int score;
    bool bouncesBack;
  } shots[] = {{std::nullopt, 0, false}, {HitNumber::Normal, 0, true}, {HitNumber::Smash, 1, false}};
  Gym gym;
  for (const auto& [stroke, score, bouncesBack] : shots) {
    // Each shot gets a fresh stage, so the expected score is that of a single ball.
    gym.StartStage(kBreak9);
    gym.AwaitFeed();
    gym.Shoot<BreakObje>(stroke);
    EXPECT_EQ(Gym::Score(), score);
    // Balls are shot towards positive z, so a negative speed means that the block threw this one
    // back.
    EXPECT_EQ(Gym::Controller().ball->myRD->Velocity().z < 0, bouncesBack);
    gym.Wait(1);
    EXPECT_EQ(Scenes::Root().FindAllBelow<BreakObje>().size(), 1u) << "the pieces go, and one block stands";
  }
}

TEST(Drills, AZoneCountsOnceAndTheNextLiesOnTheTable) {
  Gym gym;
  gym.StartStage(kSnipe16);
  gym.AwaitFeed();
  for (int shot = 1; shot <= 8; ++shot) {
    gym.Shoot<SnipeingObje>(HitNumber::Normal);
    // The ball has 0.2 s around the zone in each shot, and still the score may grow by only one.
    ASSERT_EQ(Gym::Score(), shot);
    const Node& zone = Scenes::Root().FindBelow<SnipeingObje>()->GetNode();
    // The whole zone must fit, not just its centre: its edges stay within 0.711 either side of the
    // middle and between z 0.374 and 1.326.
    EXPECT_LE(std::abs(zone.Position().x) + zone.localScale.x / 2, 0.711f);
    EXPECT_LE(std::abs(zone.Position().z - 0.85f) + zone.localScale.z / 2, 0.476f);
  }
}

TEST(Drills, ABallThatIsPutBackInsideABlockDoesNotBreakIt) {
  Gym gym;
  gym.StartStage(kSpin4);
  gym.AwaitFeed();
  Drill& drill = Gym::Controller();
  // Moves the block to where the ball will be put back.
  Scenes::Root().FindBelow<SpinBreakObje>()->GetNode().SetPosition({0, 1, 1.4f});
  gym.Run("touch 0 down 224 -345\n wait 0.5");
  // Marks the ball as the player's, so that a missing stroke cannot be what keeps the score at 0.
  drill.playerShot = true;
  gym.Until([&] { return !drill.ballServe; }, 10, "the ball was not put back");
  gym.Wait(0.5);
  EXPECT_EQ(Gym::Score(), 0);
}

TEST(Drills, TheRallyScoreIsTheBestRally) {
  Gym gym;
  gym.StartStage(kRally8);
  const TrainingCheck& check = *Gym::Controller().trainingCheck;
  // A rally of three and then one of two must both leave 3/8 on screen: neither the sum, 5, nor
  // the latest rally, 2.
  for (const int hits : {3, 2}) {
    gym.Run("autoplay expert");
    gym.Until([&] { return check.rallyCount == hits; }, 20, "the rally broke off");
    // With autoplay off, the touch holds the racket away from the ball so that the rally breaks
    // off.
    gym.Run("autoplay off\n touch 0 down 224 -345");
    gym.Until([&] { return check.rallyCount == 0; }, 10, "the rally did not end");
    gym.Run("touch 0 up 224 -345\n expect-text 3/8");
    EXPECT_EQ(Gym::Score(), 3);
  }
}

TEST(Drills, ARacketThatNoFingerHoldsReturnsNothing) {
  // Left where it started, the racket stands where these drills feed the ball. Stage 0 is a free drill.
  const struct {
    Drill::TrainingMenu menu;
    int stage;
  } drills[] = {{Break, kBreak1}, {Snipeing, kSnipe2}, {Spin, kSpin1}, {Rally, kRally8}, {Rally, 0}};
  Gym gym;
  for (const auto [menu, stage] : drills) {
    SCOPED_TRACE(static_cast<int>(menu));
    stage > 0 ? gym.StartStage(stage) : gym.StartFree(menu, 0);
    const Drill& drill = Gym::Controller();
    // A drill may end with its result or with the offer to continue, so either will do. The offer
    // is turned down below to let the next drill start.
    gym.Until([&] { return drill.trainingEnd || drill.continueDialog->GetNode().IsActive(); }, 110, "no result");
    EXPECT_EQ(Gym::Score(), 0);
    if (!drill.trainingEnd) gym.Run("tap ContinueCancel");
  }
}

TEST(Drills, TheClockWaitsForTheCountdownAndTheResultForTheBall) {
  Gym gym;
  gym.StartStage(kBreak1);
  Drill& drill = Gym::Controller();
  gym.Run("wait 1\n tap ForcedPauseButton\n wait 5\n tap PauseButton\n wait 1\n until shown startCount within 0.1");
  // Some 7 s have passed, paused and not, but the countdown is still showing and the full 30 s are
  // left.
  EXPECT_EQ(drill.time, 30);

  gym.AwaitFeed();
  // The drill is ended with a ball in play: the clock drops to 0.0 at once, while the offer holds
  // back until that ball is done.
  gym.Run("back\n tap TrainingEnd\n wait 0.3\n expect-text 0.0\n until hidden continueDialog within 0.1");
  gym.Run("until shown continueDialog within 5");
}

TEST(DrillContinue, ARallysTargetFallsWithEachContinueAndIsWholeAgainForARetry) {
  Gym gym;
  gym.StartStage(kRally8);
  // The target goes from 8 to 4, and then 4 less would be 0, but it stops at 1.
  for (const auto& [offer, target] : {std::pair("lowered by 4?", "4"), std::pair("by 4 more?", "1")}) {
    gym.Fail();
    gym.Run(std::string("expect-text ") + offer);
    gym.ContinueStage();
    gym.Run(std::string("wait 1\n expect-text Target : ") + target + "\n tap EndAction\n wait 0.1\n expect-text 0/" +
            target);
  }
  // Two continues at 50 coins each, out of 500.
  EXPECT_EQ(SaveData::CoinCount, 400);

  gym.Fail();
  gym.Run("tap ContinueCancel\n wait 1\n expect-text 0/1\n tap TrainingResetButton\n tap CloseInterstitial");
  gym.AwaitScene();
  // A retry from the result starts over with the stage's own target.
  gym.Run("tap EndAction\n wait 0.1\n expect-text 0/8");
}

TEST(DrillContinue, AFreeDrillKeepsItsLoweredTarget) {
  Gym gym;
  gym.StartFree(Rally, 0);
  gym.Fail();
  gym.ContinueStage();
  // The lowest level of the free rally asks for 16, and one continue takes 4 off.
  gym.Run("expect-text 0/12");
}

TEST(DrillResult, AFirstClearIsSavedWithItsLifeAndOnlyItsOwnStageEarnsARacket) {
  Gym gym;
  for (int racketId = 1; racketId <= 4; ++racketId) SaveData::RacketOpenRecord(racketId, 1);
  // The first clear of a stage gives a life, from 2 to 3, and a second clear of it gives none.
  // Racket 5 comes with kBreak15 and not with kSnipe16.
  const struct { int stage, lives, racketOwned; } clears[] = {{kSnipe16, 3, 0}, {kSnipe16, 2, 0}, {kBreak15, 3, 1}};
  for (const auto [stage, lives, racketOwned] : clears) {
    gym.StartStage(stage);
    SaveData::LifeCount = 2;
    SaveData::LifeCounter = 600;
    gym.AwaitFeed();
    while (!Drill::gameEnd) Gym::Controller().trainingCheck->TargetHit();
    gym.Run("until shown winUI");
    // Closing and reopening the store makes the checks read what was really saved.
    Store::Close();
    Store::Open(Profile::StorePath());
    EXPECT_EQ(SaveData::StageClearLoad(stage), 1);
    EXPECT_EQ(SaveData::LifeCount, lives);
    EXPECT_EQ(SaveData::RacketOpenLoad(5), racketOwned);
  }
  EXPECT_EQ(SaveData::TrainingWinCountRecord, 3);
}

TEST(DrillResult, RetrainingTakesItsLifeAndPointsTogetherOrNotAtAll) {
  Gym gym;
  Drill::trainingCost = 20;
  gym.StartFree(Break, 1);
  gym.Fail();
  // One point short of the cost: the retry is refused and all five lives stay.
  SaveData::PointCount = 19;
  gym.Run(
      "tap ContinueCancel\n tap Retraining\n until shown notEnoughPoints\n wait 0.5\n expect-text Not enough points\n "
      "back");
  EXPECT_EQ(SaveData::LifeCount, 5);

  // Now there are points enough but no life, and the points must not be taken before that is
  // noticed.
  SaveData::PointCount = 25;
  SaveData::LifeCount = 0;
  SaveData::LifeCounter = 600;
  gym.Run("tap Retraining\n until shown lifeShopDialog\n back");
  EXPECT_EQ(SaveData::PointCount, 25);

  SaveData::LifeCount = 1;
  gym.Run("tap Retraining\n tap CloseInterstitial\n until shown startCount");
  // With both at hand, 25 points less 20 leave 5, the only life goes, and just this one retry
  // counts as played.
  EXPECT_EQ(SaveData::PointCount, 5);
  EXPECT_EQ(SaveData::LifeCount, 0);
  EXPECT_EQ(SaveData::TrainingPlayCount, 1);
}

TEST(DrillResult, ARetryThatHasToBePressedAgainIsPaidAndCountedOnce) {
  MobileAds::fault = AdFault::NeverCloses;
  Gym gym;
  // The points cover exactly one retry, so a second charge for the second press could not be paid.
  Drill::trainingCost = SaveData::PointCount = 20;
  gym.StartFree(Break, 1);
  gym.Fail();
  // The ad never reports that it closed. After 11 s the button can be pressed again, and this time
  // the drill starts.
  gym.Run("tap ContinueCancel\n tap Retraining\n tap CloseInterstitial\n wait 11\n tap Retraining");
  gym.Run("until shown startCount within 5");
  EXPECT_EQ(SaveData::PointCount, 0);
  EXPECT_EQ(SaveData::LifeCount, 4);
  EXPECT_EQ(SaveData::TrainingPlayCount, 1);
}

TEST(DrillResult, AQuitWhoseAdNeverClosesGivesTheDrillBackPausedAndStillJudgesIt) {
  MobileAds::fault = AdFault::NeverCloses;
  Gym gym;
  FinishRequests();
  gym.StartStage(kBreak9);
  gym.AwaitFeed();
  gym.Run("back\n tap PauseStageSelectButton");
  const double quit = Time::Now();
  const float left = Gym::Controller().time;
  gym.Run("tap CloseInterstitial\n wait 12");
  EXPECT_EQ(Time::scale, 0);
  // The script waits 12 s, but game time may move on by little more than one.
  EXPECT_NEAR(Time::Now(), quit, 1.05) << "the drill ran on behind the ad's wait";
  EXPECT_EQ(Gym::Controller().time, left);
  EXPECT_TRUE(FindVisible("PauseDialog"));

  // The drill that was given back can be resumed and ended as usual, up to the offer to continue.
  gym.Run("tap PauseButton\n wait 1\n back\n tap TrainingEnd\n until shown continueDialog");
  EXPECT_EQ(Drill::CointinueCount, 0);
}

TEST(DrillResult, EachDrillIsPostedOnceWhenItIsFinal) {
  TestServer server;
  server.SetContent("adList", AdListOfEveryAd());
  DriverOptions options;
  options.server = server.Url();
  Gym gym(options);
  FinishRequests();  // A drill that opens before the ad list has come gets no interstitial.
  // Joins the fields of all matching requests, so a drill posted twice would show its values twice
  // and fail the comparison.
  const auto posted = [&server](const std::string& operation, std::initializer_list<const char*> fields) {
    FinishRequests();
    std::string values;
    for (const Request& request : server.Requests()) {
      if (!request.path.ends_with(operation)) continue;
      for (const char* field : fields) values += request[field] + ";";
    }
    return values;
  };

  gym.StartStage(kBreak9);
  gym.Fail();
  gym.ContinueStage();
  gym.Run("tap EndAction");
  gym.AwaitFeed();
  gym.Run("back\n tap PauseStageSelectButton\n tap CloseInterstitial");
  gym.Run("until scene StageSelect");
  // Nothing was posted when the stage was first failed: the single entry comes after the quit and
  // already holds the one continue.
  EXPECT_EQ(posted("InsertGameStage", {"stage_number", "continue_count", "set_point", "result"}), "256;1;8;2;");
  EXPECT_EQ(posted("InsertDiamondUse", {"type_id", "use_num"}), "3;50;");

  Drill::sendTrainingID = 5;
  gym.StartFree(Snipeing, 1);
  gym.Fail();
  // Turning down the offer makes the result final, and only then is the drill posted.
  gym.Run("tap ContinueCancel");
  EXPECT_EQ(posted("InsertGameTraining", {"training_id", "score", "result"}), "5;0;1;");
}

}  // namespace

namespace {

TEST(Drills, ABallThatStopsOnTheNetEndsItsRallyAndTheNextIsFed) {
  Gym gym;
  gym.StartFree(Rally, 0);
  Drill& drill = Gym::Controller();
  // The second round shows that a new ball is fed after the first one got stuck.
  for (int ball = 0; ball < 2; ++ball) {
    gym.AwaitFeed();
    gym.Until([&] { return drill.ball->Position().z < 0.5f; }, 5, "the ball did not come");
    // Lays the ball on top of the net without any speed, so that nothing but the game's own check
    // can end the rally.
    drill.ball->GetNode().SetPosition({0.2f, 0.98f, 0});
    drill.ball->myRD->SetVelocity({});
    gym.Until([&] { return drill.ball->rallyEnd; }, 3, "the ball lies on the net for ever");
    gym.Until([&] { return !drill.ballServe; }, 3, "the ball was not put back");
  }
}

}  // namespace
