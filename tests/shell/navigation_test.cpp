/*
 * Plays through scene changes, dialogs, the back key and input widgets with a scripted driver. The
 * fixture boots two small scenes, and the tests compare its counters of button presses and back
 * actions with what the driver did. A driver step that cannot be carried out throws, so a script
 * that runs to its end is a check too.
 */
#include <gtest/gtest.h>

#include "data/save_data.h"
#include "drive/driver.h"
#include "engine/device/screen.h"
#include "engine/ui/text_field.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/fields.h"
#include "scenes/kit/page.h"
#include "scenes/kit/scene_fade.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/widgets/delayed_active_button.h"
#include "shell/widgets/dialog_open_close.h"
#include "shell/widgets/input_limit.h"
#include "support/frames.h"

namespace {

/// Two plain scenes, each with a button that counts its presses and a back action that counts too.
class Navigation : public testing::Test {
 protected:
  // Booting builds the first scene at once, so canvas and button are ready when a test begins. The
  // callbacks hold this fixture, and Build runs again whenever the first scene is loaded, pointing
  // both at the new nodes.
  Navigation() {
    Runtime::Boot({.scenes = {{"First", [this](Node& root) { Build(root); }}, {"Second", [](Node&) {}}}});
    SceneChange::effectTemplate = BuildSceneFade;
    Scenes::Root().AddChild().Add<OldMainManager>();
    OldMainManager::NewSceneBackAction([this] { ++backs; });
  }

  void Build(Node& root) {
    canvas = AddCanvas(root);
    button = PushButton(*canvas, "Go", "Go", Tone::Primary, [this] { ++presses; }).Control();
  }

  Driver driver;
  Ref<Node> canvas;
  Ref<Button> button;
  int presses = 0, backs = 0;
};

TEST_F(Navigation, TheBackKeyClosesOneDialogAPressAndSkipsThoseAlreadyGone) {
  const Dialog lower(*canvas, "lower", ""), stale(*canvas, "stale", ""), upper(*canvas, "upper", "");
  for (const Dialog& dialog : {lower, stale, upper}) dialog.Opener()();
  // Hides the dialog without closing it, so the back key meets one that is already gone.
  stale.Root().Hide();

  OldMainManager::SetBackLock = true;
  driver.Run("back\n wait 1\n until shown upper within 0");
  OldMainManager::SetBackLock = false;
  // The first press closes upper; the second skips stale and closes lower. The third, further
  // down, finds no dialog left and reaches the scene's own action.
  driver.Run("back\n until hidden upper within 1\n until shown lower within 0\n back");
  EXPECT_EQ(backs, 0);
  driver.Run("back\n until hidden lower within 1");
  EXPECT_EQ(backs, 1);
}

TEST_F(Navigation, ADialogBlocksWhatIsBehindItAndClosesDuringAPause) {
  Dialog dialog(*canvas, "pauseDialog", "");
  dialog.Opener()();
  EXPECT_THROW(driver.Run("tap Go"), DriveError);

  // With time stopped, the tap below works only if closing does not depend on scaled time.
  Time::scale = 0;
  dialog.Root().Get<DialogOpenClose>().Close();
  driver.Run("tap Go");
  EXPECT_EQ(presses, 1);
}

TEST_F(Navigation, ADialogReopenedOnItsWayOutStays) {
  Dialog dialog(*canvas, "helpDialog", "");
  dialog.Cancel("No");
  dialog.Opener()();
  driver.Run("tap CloseHelpDialog");
  dialog.Opener()();
  // After a second the closing animation would be over; the tap then succeeds only if the reopened
  // dialog is still there.
  driver.Run("wait 1\n tap CloseHelpDialog\n until hidden helpDialog within 1");
}

TEST_F(Navigation, AChangeOfSceneSwallowsTouchesBackKeysAndFurtherChangesFromItsFirstMoment) {
  button->onClick.Add([] { SceneChange::FadeCanvasGroup("Second"); });
  // Two fingers press the same button and lift in turn. The first release starts the change, so
  // the second must not count as another press.
  driver.Run("touch 0 down 0 0\n touch 1 down 5 0\n touch 0 up 0 0\n touch 1 up 5 0\n wait 0.04");
  driver.Tap(Screen::FromCanvas({0, 0}));
  driver.Run("back");
  // Asks for another scene during the change; the script still has to arrive in Second.
  SceneChange::FadeCanvasGroup("First");
  driver.Run("until scene Second within 1\n back");
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(backs, 0) << "the old scene's action went with it";

  SceneChange::FadeCanvasGroup("First");
  driver.Run("until scene First within 1");
}

TEST_F(Navigation, PlayTimeLeavesOutPausesAndIsStoredWhenTheGameIsPutAway) {
  driver.Wait(2);
  Time::scale = 0;
  // Neither the 5 seconds at scale 0 nor the 600 put away may be added to the 2 seconds played.
  driver.Run("wait 5\n suspend 600");
  EXPECT_NEAR(SaveData::AllPlayTime, 2, 0.05);
}

TEST_F(Navigation, ADelayedButtonWaitsAgainEachTimeItIsShown) {
  button->GetNode().Add<DelayedActiveButton>(button, 1);
  for (int showing = 0; showing < 2; ++showing) {
    driver.Wait(0.9);
    EXPECT_FALSE(button->IsUsable());
    driver.Wait(0.2);
    EXPECT_TRUE(button->IsUsable());
    // Hiding and showing restarts the delay of 1 second, so the second round must again fail at
    // 0.9 and pass at 1.1.
    button->GetNode().Hide();
    button->GetNode().Show();
  }
}

TEST_F(Navigation, AnInputIsFourToEightUnitsLong) {
  TextField& field = AddTextField(*canvas, "Field");
  InputLimit& limit = field.GetNode().Add<InputLimit>(field);
  // Units are those of UTF-16: the two emoji take two each and reach 4, while the two kanji take
  // one each and are too short, although they fill 6 bytes in UTF-8.
  const std::pair<std::string, bool> cases[] = {{"abc", false},       {"abcd", true}, {"abcdefgh", true},
                                                {"abcdefghi", false}, {"", false},    {"卓球", false},
                                                {"🏓🏓", true}};
  for (const auto& [text, ok] : cases) {
    // Typing replaces what the field held, or the lengths of the cases would add up.
    driver.Run("type Field " + text);
    limit.Check();
    EXPECT_EQ(limit.GetOK(), ok) << text;
  }
}

}  // namespace
