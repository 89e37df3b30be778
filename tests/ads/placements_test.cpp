/*
 * Runs the video and interstitial placements through the whole game, with ad services that fail in
 * a chosen way. Whatever the fault, the game must come back: no loading overlay, no back lock, no
 * cover and no muted sound, which `ExpectFree` checks after each wait. `VideoRequest` records the
 * order in which a video's actions run. The static `fault` fields must be set before the ad in
 * question is loaded, so most tests set them before the game boots.
 */
#include <gtest/gtest.h>

#include "ads/placements/ad_interstitial.h"
#include "ads/placements/ad_reward.h"
#include "data/save_data.h"
#include "data/server_save.h"
#include "drive/saves.h"
#include "drive/sight.h"
#include "engine/device/screen.h"
#include "engine/runtime.h"
#include "engine/services/mobile_ads.h"
#include "engine/services/second_ads.h"
#include "engine/ui/ui.h"
#include "shell/navigation/old_main_manager.h"
#include "support/test_server.h"
#include "support/umpired_match.h"

namespace {

// Wants both channels muted, whereas `ExpectFree` wants neither, so a half-muted state fails
// either check.
bool IsMuted() { return SoundManager::Mute::Bgm && SoundManager::Mute::Se; }

void ExpectFree() {
  EXPECT_FALSE(FindVisible("loadingObject"));
  EXPECT_FALSE(OldMainManager::SetBackLock);
  EXPECT_FALSE(Runtime::IsCovered());
  EXPECT_FALSE(SoundManager::Mute::Bgm || SoundManager::Mute::Se);
}

/// Writes down which of a video's three actions have run: Start, Reward and Close.
struct VideoRequest {
  VideoRequest() {
    // The reward action is the first argument although Start runs before it. Start mutes and Close
    // unmutes, so a video without its C would leave the game silent.
    AdReward::RewardStart(Noting('R', [] {}), Noting('S', SoundMuteSet), Noting('C', SoundMuteRelease));
  }

  Action Noting(char letter, Action action) {
    // The action keeps a pointer to this object, so a request has to stay in place and outlive the
    // wait for its video.
    return [=, this] {
      heard += letter;
      action();
    };
  }

  std::string heard;
};

// `video` is the expected order of letters: "SCR" is started, closed, rewarded, and "SC" is a
// video that never paid. An empty string means that not even Start ran. `showsCard` tells whether
// an interstitial with the same fault gets onto the screen.
struct FaultCase {
  const char* name;
  AdFault fault;
  const char* video;
  bool showsCard;
};

const FaultCase kFaults[] = {
    {"None", AdFault::None, "SCR", true},
    {"LoadFails", AdFault::LoadFails, "", false},
    {"NeverLoads", AdFault::NeverLoads, "", false},
    {"FailsToOpen", AdFault::FailsToOpen, "SC", false},
    {"NeverCloses", AdFault::NeverCloses, "SRC", true},
    {"RewardBeforeClose", AdFault::RewardBeforeClose, "SRC", true},
    {"RewardAfterClose", AdFault::RewardAfterClose, "SCR", true},
};

/// A stage waiting for its serve, with every ad sent to one service that has one fault.
class AdFaults : public testing::TestWithParam<std::tuple<bool, FaultCase>> {
 protected:
  // The shares and the fault are in place before the boot, so the services start with them. The
  // members below are already set from the test's parameters by then.
  void SetUp() override {
    ServerSave::IsUseIronSource = ServerSave::IsUseIronSourceReward = second;
    ServerSave::IronSourceParcentStageParcent = 100;
    (second ? SecondAds::fault : MobileAds::fault) = row.fault;
    UmpiredMatch::ChooseStage(2, 3, 1);
    game.Run("boot Game\n wait 0.5");
    game.Begin();
  }

  const bool second = std::get<0>(GetParam());
  const FaultCase row = std::get<1>(GetParam());
  UmpiredMatch game;
};

TEST_P(AdFaults, AVideoPaysAtMostOnceAndGivesTheGameBack) {
  // The second round shows that a video that went wrong does not block the next one.
  for (int round = 0; round < 2; ++round) {
    const VideoRequest request;
    game.Wait(22);  // The limit of 15 s does not count while the video covers the game.
    EXPECT_EQ(request.heard, row.video) << round;
    ExpectFree();
  }
}

TEST_P(AdFaults, AnExitLeadsOutAtTheSecondPressAtTheLatestAndCostsOneLife) {
  // The reference turns false when the scene is destroyed, which is how the test sees that the
  // match has been left.
  const Ref<Node> scene = Scenes::Root().Children().front().get();
  const int lives = SaveData::LifeCount;
  game.Run("back\n until shown PauseDialog\n tap SceneReset");
  const double pressed = Time::Now();
  game.Run("wait 2");
  ASSERT_EQ(Runtime::IsCovered(), row.showsCard);
  if (row.showsCard) {
    game.Wait(20);
    EXPECT_TRUE(scene && IsMuted()) << "however long the card is looked at";
    game.Run("tap CloseInterstitial");
  }
  game.Wait(11);
  ExpectFree();
  // With some faults the first press does not lead out. The player must then find the match paused
  // and get out with a second press, and in either case the exit costs one life in total.
  if (scene) {
    EXPECT_EQ(Time::scale, 0) << "the match is given back paused";
    EXPECT_TRUE(game.Shows("PauseDialog"));
    // The second service counts its own wait for an answer in game time.
    if (!second) {
      EXPECT_LE(Time::Now() - pressed, 1.05) << "the match ran on behind the ad's wait";
    }
    game.Run("tap SceneReset\n wait 2");
  }
  EXPECT_FALSE(scene);
  ExpectFree();
  EXPECT_EQ(SaveData::LifeCount, lives - 1);
}

// Two services times seven faults give 14 runs of each test, with names such as FirstNone and
// SecondLoadFails.
INSTANTIATE_TEST_SUITE_P(Ads, AdFaults, testing::Combine(testing::Bool(), testing::ValuesIn(kFaults)),
                         [](const auto& test) {
                           return std::string(std::get<0>(test.param) ? "Second" : "First") +
                                  std::get<1>(test.param).name;
                         });

TEST(Ads, TheServersSharesSendBothFormatsThroughTheSecondService) {
  TestServer server;
  server.SetContent("generalList", R"([{"id": 9, "int1": 100, "int2": 100, "int3": 100, "int4": 100}])");
  server.Script("/UserData/Login", "", 500);  // Keeps the login bonus out of the way.
  // The first service can never deliver here, so each ad that appears must have come from the
  // second.
  MobileAds::fault = AdFault::NeverLoads;
  DriverOptions options;
  options.server = server.Url();
  UmpiredMatch game(options);
  game.Run("set TutorialPlaySave int 1\n set LifeCountSave int 1\n set LifeCounterSave float 1200\n boot");
  FinishRequests();

  game.Run("tap OpenLifeShopDialog\n tap VideoCheckDialogOn\n tap VideoRecovery\n until shown HouseVideo");
  EXPECT_TRUE(IsMuted());
  // Closed early, the video pays nothing and the count stays at 1. The next one runs to its end
  // and brings it to 3.
  game.Run("wait 4.5\n tap CloseVideo\n wait 1\n expect LifeCountSave 1");
  game.Run("tap VideoRecovery\n until shown HouseVideo\n until hidden HouseVideo\n wait 1\n expect LifeCountSave 3");
  ExpectFree();

  Scenes::Load("Game");
  game.Begin();
  game.Run("back\n tap PauseRankingButton\n until shown HouseCard\n wait 3");
  EXPECT_TRUE(IsMuted());
  game.Run("tap CloseInterstitial\n until scene Ranking");
  ExpectFree();
}

TEST(Ads, UnderAnAdTheMatchStandsStillAndTheBackKeyClosesOnlyTheAd) {
  UmpiredMatch game;
  game.Boot("Game");
  game.Begin();
  const VideoRequest request;
  game.Run("until shown HouseVideo");
  const double began = Time::Now();
  // With the lock gone, only the ad itself can keep the back key from opening the pause dialog.
  OldMainManager::SetBackLock = false;  // As when an earlier wait runs out.
  game.Wait(3);
  EXPECT_EQ(Time::Now(), began);
  game.Run("back\n wait 1");
  EXPECT_EQ(request.heard, "SC");
  EXPECT_FALSE(game.Shows("PauseDialog"));
  EXPECT_GT(Time::Now(), began);
}

TEST(Ads, WithoutAdaptersThePlacementsStartAfterThreeSecondsAndAnEarlierVideoJustFails) {
  MobileAds::adapters.back().ready = false;
  Driver game;
  game.Boot("RacketSelect");
  // Asked for before the placements exist, this request must fail without an action and without
  // leaving an overlay behind.
  const VideoRequest early;
  ExpectFree();
  game.Until([] { return bool(AdReward::Instance); }, 4, "the placements never started");
  EXPECT_NEAR(Time::Now(), 3, 0.1);

  const VideoRequest quick;  // Before the preload, which must not disturb it.
  game.Wait(16);
  EXPECT_EQ(early.heard, "");
  EXPECT_EQ(quick.heard, "SCR");
}

/// The racket screen, with a first ad service whose videos never load.
class AVideoThatNeverLoads : public testing::Test {
 protected:
  AVideoThatNeverLoads() { game.Run("boot RacketSelect\n wait 2"); }

  // Members are initialised in the order of their declaration, so this has to stay above `game`.
  bool faulted = (MobileAds::fault = AdFault::NeverLoads, true);  // Before the game starts its services.
  Driver game;
};

TEST_F(AVideoThatNeverLoads, HoldsTheScreenForFifteenSecondsOfGameTime) {
  const VideoRequest request;
  game.Wait(5);
  Time::scale = 0;  // As a pause would.
  game.Wait(30);
  EXPECT_TRUE(FindVisible("loadingObject") && OldMainManager::SetBackLock);
  Time::scale = 1;
  // The 5 s from before the pause and these 9.5 make 14.5, and one more second passes the limit of
  // 15. The 30 s at scale 0 add nothing.
  game.Wait(9.5);
  EXPECT_TRUE(FindVisible("loadingObject")) << "after fourteen and a half seconds of game time";
  game.Wait(1);
  EXPECT_EQ(request.heard, "");
  ExpectFree();
}

TEST_F(AVideoThatNeverLoads, ThenOneThatNeverOpensStillBringsTheSoundBack) {
  const VideoRequest request;
  game.Wait(16);
  MobileAds::fault = AdFault::FailsToOpen;
  // The request's own wait is over by now, but its actions are still held: a load that succeeds
  // late runs Start, fails to open and must then run Close.
  AdReward::Instance->adLauncher->LoadAd();
  game.Wait(3);
  EXPECT_EQ(request.heard, "SC");
  ExpectFree();
}

TEST(Ads, ASceneThatGoesDuringTheWaitTakesTheOverlayWithIt) {
  Driver game;
  WriteAdListOfEveryAd();
  game.Run("boot Game\n wait 1");
  // The second call comes during the first one's wait and takes its place, so this action must
  // never run.
  AdInterstitial::Show([] { FAIL() << "replaced by the second action"; });
  ASSERT_TRUE(FindVisible("loadingObject"));
  AdInterstitial::Show([] { Scenes::Load("RacketSelect"); });
  game.Wait(2);
  ExpectFree();
}

}  // namespace
