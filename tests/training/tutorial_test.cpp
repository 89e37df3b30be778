/*
 * Plays the real game through scripted touches and checks what the tutorial's steps demonstrate,
 * count and pay. The fixture boots the game; Watch then takes it to the demo of a step, and
 * Practise goes on to the player's own turn. From there the tests poll the live ball and
 * controller, and read the count once the rally has ended or a fixed wait has passed.
 */
#include <gtest/gtest.h>

#include "data/save_data.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "match/ball/ball_base.h"
#include "match/racket/player_racket.h"
#include "shell/title/title_manager.h"
#include "training/training_game_controller.h"
#include "training/tutorial/tutorial_check.h"

namespace {

using Step = TutorialCheck::TutorialMenu;

/// The real game, taken to a step of the tutorial as the title's list would.
struct Tutorial : testing::Test, Driver {
  using Driver::Run;

  Tutorial() { Run("boot"); }

  static TrainingGameController& Controller() { return *Scenes::Root().FindBelow<TrainingGameController>(); }
  static TutorialCheck& Check() { return *Controller().tutorialCheck; }
  static BallBase& Ball() { return *Controller().ball; }
  static bool AnyShown(const std::vector<Ref<Node>>& nodes) {
    return std::ranges::any_of(nodes, [](const Ref<Node>& node) { return node->IsActive(); });
  }

  void Watch(Step step) {
    SaveData::TutorialPlay = 1;
    TitleManager::TutorialSelectMove(static_cast<int>(step));
    // A test that loops over steps calls this with Training already loaded, so the short wait lets
    // the change begin before the scene's name is tested.
    Run("wait 0.1\n until scene Training");
  }

  void Practise(Step step) {
    Watch(step);
    Run("tap Disable\n tap TutorialDialogCheck");
  }

  /// Lets the demo racket hit the next ball, which must land. Returns how far it bent on its way.
  float AwaitLanding() {
    // Waiting for the flag to drop first keeps a shot that is already in flight from being taken
    // for the next one.
    Until([] { return !Controller().playerShot; }, 5, "the last rally did not end");
    Until([] { return Controller().playerShot; }, 5, "the ball was not hit");
    const Vec3 from = Ball().Position(), heading = Ball().myRD->Velocity();
    Until([] { return Ball().CanBeHit(); }, 1.5, "the ball did not land");
    const Vec3 flight = Ball().Position() - from;
    // A straight flight drifts sideways by heading.x for each heading.z along the table, and what
    // is left over is the bend. With a heading of 1 across and 4 along, a flight of 2 along should
    // drift 0.5; a drift of 0.7 gives 0.2, which is over the 0.1 that counts as bent in the demos.
    return std::abs(flight.x - heading.x * flight.z / heading.z);
  }

  static std::vector<std::string> Controls() {
    std::vector<std::string> names;
    for (const Node* node : ReachableControls()) names.push_back(node->name);
    return names;
  }

  void AwaitRallyEnd() {
    Until([] { return Ball().rallyEnd; }, 6, "the rally did not end");
  }
};

TEST_F(Tutorial, EveryDemoMakesItsStrokeAndLandsItTimeAfterTime) {
  const struct {
    Step step;
    HitNumber hitNumber;
    bool isCut = false, bends = false;
  } demos[] = {
      {Step::Hit, HitNumber::Normal},
      {Step::Smash, HitNumber::Smash},
      {Step::Curve, HitNumber::Normal, false, true},
      {Step::Cut, HitNumber::Normal, true},
      {Step::Stop, HitNumber::Short},
      {Step::Serve, HitNumber::Smash},
  };
  for (const auto& [step, hitNumber, isCut, bends] : demos) {
    SCOPED_TRACE(static_cast<int>(step));
    Watch(step);
    for (int rally = 0; rally < 8; ++rally) {
      EXPECT_EQ(AwaitLanding() > 0.1f, bends);
      EXPECT_EQ(Controller().player->hitNumber, hitNumber);
      EXPECT_EQ(Controller().player->cutCheck, isCut);
      // The serve opens its rally, while the other strokes answer a fed ball that has already been
      // counted.
      EXPECT_EQ(Ball().rallyCount, step == Step::Serve ? 1 : 2);
    }
    // Eight demo rallies must leave the player's own count untouched.
    EXPECT_EQ(Check().Count(), 0);
  }
}

TEST_F(Tutorial, APlainReturnCountsOnceInItsOwnStepAndIsAMissInTheOthers) {
  for (const Step step : {Step::Hit, Step::Smash, Step::Curve, Step::Cut, Step::Stop}) {
    SCOPED_TRACE(static_cast<int>(step));
    Practise(step);
    Until([] { return Ball().Position().z < -1; }, 5, "no ball was fed");
    Run("swipe 115 -240 115 -100 0.2");
    Until([] { return Controller().playerShot && Ball().CanBeHit(); }, 2, "the return did not land");
    AwaitRallyEnd();
    // The same swipe has to pass in Hit and miss elsewhere, so a step that accepted any landed
    // return would fail here.
    EXPECT_EQ(Check().Count(), step == Step::Hit ? 1 : 0);
    EXPECT_EQ(AnyShown(Check().missCheckUIs), step != Step::Hit);
  }
}

TEST_F(Tutorial, APlayerWhoManagesNothingIsNeitherPraisedNorLetThrough) {
  for (int step = 0; step < TutorialCheck::kStepCount; ++step) {
    SCOPED_TRACE(step);
    Watch(static_cast<Step>(step));
    Run("tap Disable\n wait 0.5");
    EXPECT_EQ(Controls(), (std::vector<std::string>{"TutorialDialogCheck", "TutorialEndButton"}));
    // The finger rests on one spot for 40 seconds: a racket that is held but not swung must earn
    // nothing, and the button to go on must stay away.
    Run("tap TutorialDialogCheck\n touch 0 down -150 -200\n wait 40\n touch 0 up -150 -200\n wait 0.1");
    EXPECT_EQ(Check().Count(), 0);
    EXPECT_FALSE(AnyShown(Check().addCheckUIs));
    EXPECT_EQ(Controls(), std::vector<std::string>{"TutorialEndButton"});
  }
}

TEST_F(Tutorial, ACutCountsOnceTheBallHasTakenIt) {
  Practise(Step::Cut);
  Until([] { return Ball().Position().z < -1.3f; }, 5, "no ball was fed");
  // The finger moves down the screen here, from -180 to -280, where the plain return moves up.
  Run("swipe 100 -180 100 -280 0.25");
  Until([] { return Controller().playerShot && Ball().CanBeHit(); }, 2, "the cut did not land");
  EXPECT_TRUE(Controller().player->cutCheck);
  AwaitRallyEnd();
  EXPECT_EQ(Check().Count(), 1);
}

TEST_F(Tutorial, AnUntouchedRacketReturnsNothing) {
  for (const Step step : {Step::Hit, Step::Stop}) {
    Practise(step);
    Wait(10);
    EXPECT_EQ(Check().Count(), 0);
  }
}

TEST_F(Tutorial, ATutorialThatWasBrokenOffPaysOnlyForNewSteps) {
  Run("set TutorialPlayNumberSave int 2\n set CoinCountSave int 5\n tap TutorialMove");
  // With 5 coins saved, passing the first step leaves 5 and passing the second brings 10, so the
  // notice is expected just after the second.
  const struct {
    const char* success;
    int coins;
  } steps[] = {{"swipe -150 -200 150 -200 1.2", 5},
               {"autoplay good drive\n until shown nextTutorialButton\n autoplay off", 10}};
  for (const auto [success, coins] : steps) {
    Run(std::string("tap Disable\n tap TutorialDialogCheck\n ") + success + "\n tap TutorialNextSkip");
    EXPECT_EQ(SaveData::CoinCount, coins);
    EXPECT_EQ(Controller().coinGetNotice->IsActive(), coins == 10);
  }
  Run("until hidden coinGetNotice within 3");
}

TEST_F(Tutorial, AServeNeedsTheRacketDrawnBackFirst) {
  Practise(Step::Serve);
  Run("wait 1.5\n swipe 0 -240 0 -60 0.2");
  AwaitRallyEnd();
  // This swipe starts at -120 instead of -240, so the racket was not drawn back and the ball stays
  // out of play. The swipes before and after it do serve, which makes the count 2.
  Run("wait 1.5\n swipe 0 -120 0 0 0.2");
  EXPECT_FALSE(Ball().play);
  Run("wait 0.5\n swipe 0 -240 0 -60 0.2\n wait 1.5");
  EXPECT_EQ(Check().Count(), 2);
}

}  // namespace
