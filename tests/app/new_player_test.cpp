/*
 * Plays the game from an empty profile through its main scenes and checks saved values on the way.
 * For each stretch the test gives a condition to reach and the buttons that may lead there, in
 * order of preference, and one polling loop taps until the condition holds. Short scripts cover
 * the steps that need a swipe, the back key or automatic play. The stretches share one server and
 * one profile and build on each other's progress, so their order matters.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/save_data.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "support/test_server.h"

namespace {

/// Someone who plays well, and otherwise presses the first of a few buttons that is on offer.
class NewPlayer : public Driver {
 public:
  using Driver::Driver;

  // The condition is tested before every round, so nothing is tapped once it holds, and a round
  // taps one button at most. Earlier names win: with `GachaStart` before `GachaPlayDialogOn`, the
  // second is tapped only while the first cannot be reached.
  void PlayUntil(const std::function<bool()>& isDone, std::vector<std::string> buttons) {
    // Notices go ahead of the caller's buttons, because an open one may cover the button that is
    // wanted.
    buttons.insert(buttons.begin(), kNotices.begin(), kNotices.end());
    for (int round = 0; !isDone(); ++round, Wait(0.5)) {
      // Rounds 0 to 8000 are played, with `Wait(0.5)` after each, before this gives up; without it
      // a button that never comes would loop forever.
      if (round > 8000) throw DriveError(fmt::format("stuck before: {}", fmt::join(Ui::VisibleTexts(), " | ")));

      for (const std::string& name : buttons) {
        const Node* button = FindVisible(name);
        const auto point = button ? ReachablePoint(*button) : std::nullopt;
        // A button that is visible but has no reachable point gives way to the next name instead
        // of ending the round.
        if (!point) continue;
        Tap(*point);
        break;
      }
    }
  }

  void GoTo(const std::string& scene, std::vector<std::string> buttons) {
    PlayUntil([&] { return Scenes::ActiveName() == scene; }, std::move(buttons));
    Run("until scene " + scene);
  }

 private:
  /// What is only there to be read and closed.
  static constexpr std::array kNotices{"CloseLoginBonusDialog",
                                       "CloseInterstitial",
                                       "CloseVideoDialog",
                                       "CloseDialog",
                                       "CloseTutorialDialog",
                                       "CloseStageTutorialDialog",
                                       "CloseRankingTutorialDialog",
                                       "CloseTrainingTutorialDialog",
                                       "CloseHelpDialog",
                                       "DataSetButton",
                                       "DialogPositive1",
                                       "RateNeutral",
                                       "EndAction"};
};

TEST(NewPlayer, GoesFromAnEmptyProfileThroughTheTutorialTheLadderTwentyStagesTheGachaAndEveryMenu) {
  TestServer server;
  DriverOptions options;
  options.server = server.Url();
  NewPlayer player(options);
  player.Boot();

  player.GoTo("Training", {"TutorialMove"});
  player.Run("tap Disable\n tap TutorialDialogCheck\n swipe -150 -200 150 -200 1.2\n tap TutorialNextSkip");
  player.Run("autoplay expert");
  player.PlayUntil([] { return FindVisible("closingDialog"); }, {"Disable", "TutorialDialogCheck", "TutorialNextSkip"});
  EXPECT_EQ(SaveData::CoinCount.Get(), 50);
  player.GoTo("Title", {"TutorialEndButton"});
  player.GoTo("Ranking", {"RankingButton"});
  player.PlayUntil([] { return SaveData::PlayerRankingNumber == 1; }, {"BattleStart", "SceneReset"});
  player.GoTo("Title", {"RankingButton", "TitleButton"});

  player.GoTo("StageSelect", {"StageSelectButton"});
  player.PlayUntil([] { return SaveData::MaxClearStage == 20; },
                   {"BattleStartButton", "ContinueCancel", "NextLevelButton", "SceneReset", "TrainingResetButton"});
  player.GoTo("RacketSelect", {"StageSelectButton", "RacketSelectButton"});
  player.PlayUntil([] { return SaveData::GachaPlayCount == 1; }, {"GachaStart", "GachaPlayDialogOn"});
  player.Run("tap GachaResultDialogOff\n wait 1\n back\n until scene StageSelect\n back\n until scene Title");

  const std::pair<const char*, const char*> menus[] = {{"LevelSelect", "LevelSelectButton"},
                                                       {"ChallengeSelect", "ChallengeSelectButton"},
                                                       {"TrainingSelect", "TrainingButton"},
                                                       {"OffLineBattleSetting", "OffLineBattle"},
                                                       {"PlayData", "PlayDataButton"}};
  for (const auto& [scene, button] : menus) {
    player.GoTo(scene, {button});
    // Each menu is entered from the title, so the player goes back there before the next one.
    // `Title` is the second choice where `TitleButton` is not on offer.
    player.GoTo("Title", {"TitleButton", "Title"});
  }
  EXPECT_NE(SaveData::GenerateId.Get(), "");
  EXPECT_EQ(SaveData::TotalLogin.Get(), 1);
}

}  // namespace
