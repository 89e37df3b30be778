/*
 * Checks what the title screen opens by itself, in which order, and what the player can reach from
 * it. Dialogs fall due through saved counters, through values offered by ServerSave, or through
 * calls to MarketInduction and TitleManager; the tests set these up and let the driver run scripts
 * of taps and waits. Much of this state is static or saved, so a test sets what it depends on, in
 * some cases before the boot that reads it. Two helpers judge the whole screen by listing the
 * active dialogs and by adding up their dims. The restart test plays its first run in a separate
 * process, so that nothing but the profile can carry over.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "data/save_data.h"
#include "data/server_save.h"
#include "data/stage_mst.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/toggle.h"
#include "match/flow/game_controller_base.h"
#include "scenes/kit/dim.h"
#include "shell/title/app_version.h"
#include "shell/title/market_induction.h"
#include "shell/title/title_manager.h"
#include "shell/widgets/dialog_open_close.h"
#include "support/temp_folder.h"
#include "training/training_game_controller.h"
#include "training/tutorial/tutorial_check.h"

namespace {

TEST(Versions, CompareAsNumbersPieceByPiece) {
  // The first piece that differs decides: 1.2.10 is above 1.2.9 because 10 > 9, and 1.x is below
  // 2.0 before the x is looked at. A result of -2 marks a piece that had to be compared but is no
  // usable number, which includes 4294967297, too large for 32 bits. The last column is not simply
  // an order above 0: 1.02 and 1.2 compare as equal yet count as newer, and nothing counts as
  // newer than an empty version.
  const struct {
    const char *a, *b;
    int order;
    bool newer;
  } cases[] = {{"1.2.10", "1.2.9", 1, true}, {"1.2", "1.2", 0, false},      {"1.02", "1.2", 0, true},
               {"1.2", "1.2.0", -1, false},  {"1.2.0", "1.2", 1, true},     {"1.a", "1.0", -2, false},
               {"1.0.a", "1.0", 1, true},    {"1.x", "2.0", -1, false},     {"", "", 0, false},
               {"", "1.0", -1, false},       {"1.0", "", 1, false},         {"1.", "1.0", -2, false},
               {" +2 ", "1", 1, true},       {"4294967297", "1", -2, false}};
  for (auto [a, b, order, newer] : cases) {
    EXPECT_EQ(QL::ApplicationExtensions::CompareVersion(a, b), order) << a << " against " << b;
    EXPECT_EQ(AppCheck::AppDifferenceCheck(a, b), newer) << a << " against " << b;
  }
}

/// A player who is past the tutorial, before the game boots.
class Title : public testing::Test {
 protected:
  // The driver member is already built when this body runs, but it is booted by the tests, so the
  // value is in place when the title first looks at it.
  Title() { SaveData::TutorialPlay = 1; }

  /// Waits long enough for a dialog that the title opens on its own to take its turn.
  bool Shows(std::string_view node) {
    driver.Wait(1);
    return FindVisible(node) != nullptr;
  }

  // Both languages get the same labels, so the tests do not depend on the language in use. Labels
  // and addresses are lists split at ●, and a label belongs to the address at the same position.
  void OfferLinks(const char* labels, const char* urls) {
    ServerSave::ServerUrlButtonUse2 = 1;
    ServerSave::ServerButtonTitleString2 = labels;
    ServerSave::ServerButtonTitleStringEN2 = labels;
    ServerSave::ServerButtonUrlString2 = urls;
  }

  Driver driver;
};

TEST_F(Title, ForgetsTheLastModeAndReopensTheStepListAfterOneStep) {
  GameControllerBase::StageGame = StageMst::TrainingStage = TutorialCheck::OnceTutorialEnd = true;
  driver.Boot();
  EXPECT_FALSE(GameControllerBase::StageGame || StageMst::TrainingStage || TutorialCheck::OnceTutorialEnd);
  EXPECT_TRUE(Shows("settingDialog"));

  driver.Run("tap TutorialSelectMove:3");
  EXPECT_TRUE(TutorialCheck::OnceTutorial);
  EXPECT_EQ(TrainingGameController::TutorialNumber, 3);
}

TEST_F(Title, TheExitDialogDrawsALinkThatMatchesItsLabel) {
  // The doubled backslashes put the characters \r\n into the value as text, not as a line break.
  // The link that is opened must come without them.
  OfferLinks("Apples●Pears", "https://a.example\\r\\n●https://p.example");
  driver.Boot();
  for (int opening = 0; opening < 12; ++opening) {
    driver.Run("back\n tap UrlButtonOpen");
    // The visible label decides which link is expected. The call to at throws if this round opened
    // no link, so an earlier one cannot stand in for it.
    EXPECT_EQ(driver.openedLinks.at(opening), IsTextVisible("Apples") ? "https://a.example" : "https://p.example");
    driver.Run("back\n until hidden exitDialog");
  }
  EXPECT_EQ(std::set(driver.openedLinks.begin(), driver.openedLinks.end()).size(), 2u);
}

TEST_F(Title, TheExitDialogOpensNoDoubtfulLinkAndQuits) {
  OfferLinks("Look", "file:///etc/passwd");
  driver.Run("boot\n back\n tap UrlButtonOpen\n back");
  EXPECT_TRUE(driver.openedLinks.empty());

  // Two labels with one address do not pair up, and the button is then not offered at all.
  OfferLinks("Apples●Pears", "https://a.example");
  driver.Run("back");
  EXPECT_FALSE(Shows("UrlButtonOpen"));
  driver.Run("tap GameEscape");
  EXPECT_TRUE(driver.hasQuit);
}

TEST_F(Title, TheUpdatePromptOpensOncePerRunForANewerVersion) {
  MarketInduction::DataSet(Device::AppVersion(), "", "Same", "", 1, 0);
  driver.Boot();
  EXPECT_FALSE(Shows("updateDialog"));
  MarketInduction::DataSet("99.0", "", "Switched off", "", 0, 0);
  EXPECT_FALSE(Shows("updateDialog"));

  MarketInduction::DataSet("99.0", "", "Please update", "", 1, 0);
  driver.Run("wait 0.5\n expect-text Please update\n tap NoButton");
  // The prompt has been shown and declined in this run, so a repeated announcement of the same
  // newer version stays silent.
  MarketInduction::DataSet("99.0", "", "Again", "", 1, 0);
  EXPECT_FALSE(Shows("updateDialog"));
}

TEST_F(Title, AForcedUpdateLeadsOnlyToTheStoreOrOut) {
  MarketInduction::DataSet("99.0", "", "Please update", "", 1, 1);
  // The prompt outlives both the trip to the store and the exit dialog opened over it; in the end
  // YesButton is the one control left to reach.
  driver.Run("boot\n tap YesButton\n back\n tap CloseExitDialog\n wait 1");
  EXPECT_EQ(driver.openedLinks, std::vector<std::string>{"https://store.example/apps/details?id=org.brimtide.game"});
  EXPECT_EQ(ReachableControls(), std::vector{FindVisible("YesButton")});
}

TEST_F(Title, WhatIsNewShowsOncePerVersionAndNeverToANewPlayer) {
  const std::string version = Device::AppVersion();
  // The fields before and after hold the stored version around the check. A shown announcement
  // stores its version, as in the first two rows. One for another version, or one switched off,
  // leaves the stored value alone. The last row stores the version without showing anything, so a
  // new player does not meet the announcement later either.
  const struct {
    int tutorialPlay, open;
    std::string named, before, after;
    bool shows;
  } cases[] = {{1, 1, version, "", version, true},       {1, 1, version, "0.9", version, true},
               {1, 1, version, version, version, false}, {1, 1, version + ".0", "", "", false},
               {1, 0, version, "", "", false},           {0, 1, version, "", version, false}};
  // Before the boot there is no title to show the dialog. The version must stay unstored, or the
  // announcement would be used up unseen.
  TitleManager::UpdateDialogOpenCheck(1, version, "", "No title yet", "");
  EXPECT_FALSE(SaveData::UpdateContentsVer.IsStored());

  driver.Boot();
  for (const auto& [tutorialPlay, open, named, before, after, shows] : cases) {
    SaveData::TutorialPlay = tutorialPlay;
    SaveData::UpdateContentsVer = before;
    TitleManager::UpdateDialogOpenCheck(open, named, "", "New rackets", "");
    ASSERT_EQ(Shows("updateContentsDialog"), shows) << named << " after " << before;
    EXPECT_EQ(SaveData::UpdateContentsVer.Get(), after);
    if (shows)
      driver.Run("expect-text New rackets\n tap CloseUpdateContentsDialog\n until hidden updateContentsDialog");
  }
}

/// The dialogs on screen, from back to front.
std::vector<std::string> ShownDialogs() {
  std::vector<std::string> names;
  for (const DialogOpenClose* dialog : Scenes::Root().FindAllBelow<DialogOpenClose>()) {
    if (dialog->GetNode().IsActive()) names.push_back(dialog->GetNode().name);
  }
  return names;
}

/// How much of the light behind all the dialogs' dims take away together.
float Darkness() {
  float light = 1;
  for (const Dim* dim : Scenes::Root().FindAllBelow<Dim>()) {
    // Light passes through the dims one after another, so their shares multiply: two dims of 0.5
    // let 0.25 through, a darkness of 0.75.
    if (dim->GetNode().IsActive()) light *= 1 - dim->GetNode().Get<Box>().color.a;
  }
  return 1 - light;
}

TEST_F(Title, DialogsThatNobodyAskedForComeOneAtATimeInTheirOrder) {
  SaveData::WorldTourMove = 1;
  SaveData::TitleAppRateCount = 2;
  driver.Boot();
  // The announcement is requested before the update prompt but must come after it, so the order on
  // screen is not that of the calls.
  TitleManager::UpdateDialogOpenCheck(1, Device::AppVersion(), "", "New rackets", "");
  MarketInduction::DataSet("99.0", "", "Please update", "", 1, 0);
  const struct {
    const char *dialog, *close;
  } turns[] = {{"updateDialog", "NoButton"},
               {"updateContentsDialog", "CloseUpdateContentsDialog"},
               {"worldTourMoveDialog", "CloseWorldTourMoveDialog"},
               {"rateDialog", "RateNeutral"}};
  for (auto [dialog, close] : turns) {
    driver.Run(fmt::format("until shown {}\n wait 1", dialog));
    EXPECT_EQ(ShownDialogs(), std::vector<std::string>{dialog});
    driver.Run(fmt::format("tap {}", close));
  }
  EXPECT_FALSE(Shows("rateDialog"));
}

TEST_F(Title, ADialogThatThePlayerOpensComesAtOnceAndTheRestWaitBehindIt) {
  SaveData::WorldTourMove = 1;
  SaveData::TitleAppRateCount = 2;
  driver.Run("boot\n until shown worldTourMoveDialog\n back\n wait 1");
  EXPECT_EQ(ShownDialogs(), (std::vector<std::string>{"worldTourMoveDialog", "exitDialog"}));
  driver.Run("back\n wait 1");
  EXPECT_EQ(ShownDialogs(), std::vector<std::string>{"worldTourMoveDialog"});

  // The review waited its turn, and the back key closes it as one that stands on its stack.
  driver.Run("tap CloseWorldTourMoveDialog\n until shown rateDialog\n wait 1\n back\n until hidden rateDialog");
  EXPECT_EQ(ShownDialogs(), std::vector<std::string>{});
}

TEST_F(Title, StackedDialogsDimTheScreenOnceAlsoWhileOneHandsOverToTheOther) {
  driver.Run("boot\n tap OpenSettingDialog\n wait 1");
  const float one = Darkness();
  // Makes sure that a single dialog dims at all; at 0 the comparisons that follow would prove
  // little.
  EXPECT_GT(one, 0.5f);
  const auto expectOneDimThrough = [&](std::string_view command) {
    driver.Run(command);
    // Checks each of 60 frames, since a doubled dim might last only for the moment in which both
    // dialogs are active. During the change the screen may be lighter than with one dialog but not
    // darker; at the end it must match.
    for (int frame = 0; frame < 60; ++frame) {
      driver.Frame();
      EXPECT_LE(Darkness(), one + 1e-4f) << command << ", frame " << frame;
    }
    EXPECT_NEAR(Darkness(), one, 1e-4f) << command;
  };
  expectOneDimThrough("tap OpenTutorialSelectDialog");
  EXPECT_EQ(ShownDialogs().size(), 2U);
  expectOneDimThrough("back");
  EXPECT_EQ(ShownDialogs(), std::vector<std::string>{"settingDialog"});
}

TEST_F(Title, TheReviewPromptIsDueOnTheThirdRunAndCountsEachRunOnce) {
  SaveData::TitleAppRateCount = 2;
  driver.Run("boot\n until shown rateDialog\n back");
  EXPECT_FALSE(Shows("rateDialog") || Shows("exitDialog"));
  // Leaves the title and returns to it within the same run. The count must stay at 3, the saved 2
  // plus this run.
  Scenes::Load("Cushion");
  driver.Run("until scene Cushion\n until scene Title\n wait 1");
  EXPECT_FALSE(Shows("rateDialog"));
  EXPECT_EQ(SaveData::TitleAppRateCount.Get(), 3);
}

void PlayFirstRun(const DriverOptions& options) {
  Driver(options).Run(R"(boot
    tap TutorialSkip
    tap OpenSettingDialog
    tap BGMCheck
    tap LanguageChenge
    tap OpenUserSettingDialog
    type PlayerNameInput Ace
    tap CountrySetButton:4
    tap DataSetButton)");
  // The driver is a temporary and is destroyed when its statement ends, before this line. _Exit
  // then leaves at once, without running the destructors of static objects in the child process.
  std::_Exit(0);
}

TEST(Restart, KeepsSettingsNameAndCountry) {
  const TempFolder folder;
  DriverOptions options;
  options.profile = folder / "profile";
  ASSERT_EXIT(PlayFirstRun(options), testing::ExitedWithCode(0), "");  // In a process of its own.

  Driver driver(options);
  driver.Run("boot\n tap OpenSettingDialog\n expect-text 设置");
  // The music switch was tapped in the first run and the effects switch was not, so one must come
  // back off and the other still on.
  EXPECT_FALSE(FindVisible("BGMCheck")->Get<Toggle>().IsOn());
  EXPECT_TRUE(FindVisible("SECheck")->Get<Toggle>().IsOn());
  driver.Run("tap OpenUserSettingDialog\n expect-text Ace\n expect-text 法国");
}

}  // namespace
