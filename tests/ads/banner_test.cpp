/*
 * Loads one scene after another, checks whether the banner is visible there and probes along its
 * top edge for controls that it would hide.
 */
#include <gtest/gtest.h>

#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/device/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "engine/ui/ui.h"
#include "shell/navigation/scene_name.h"

TEST(Ads, TheBannerShowsInAllButTheTwoPlayerScenesAndCoversNoControl) {
  Driver game;
  game.Run("set TutorialPlaySave int 1\n set UserDataSetSave int 1\n set RankingPlayCountSave int 1");
  // Starting in a two-player scene checks that the banner is hidden from the outset, not just
  // after a change of scene.
  game.Run("boot OffLineBattleSetting\n wait 1");
  EXPECT_FALSE(FindVisible("HouseBanner"));

  // Relies on the order of the enum: the scenes to check run from `Title` up to the one before
  // `Cushion`.
  for (int scene = int(SceneName::Title); scene < int(SceneName::Cushion); ++scene) {
    const std::string_view name = NameOf(SceneName(scene));
    Scenes::Load(name);
    game.Wait(1);
    const Node* banner = FindVisible("HouseBanner");
    ASSERT_EQ(banner != nullptr, !name.starts_with("OffLine")) << name;
    if (!banner) continue;
    // The banner takes no touches, so a finger on its top edge finds whatever it hides.
    const float edge = banner->Position().y + banner->size.y / 2 - 1;
    // Probes 45 points, one unit inside the edge. The first hit ends the row, so a scene reports
    // one control at most.
    for (float x = -220; x <= 220; x += 10) {
      const Control* control = Ui::ControlAt(Screen::FromCanvas({x, edge}));
      // A "tap anywhere" layer loses nothing to it.
      if (!control || control->GetNode().size.y >= Screen::kCanvasHeight) continue;
      ADD_FAILURE() << control->GetNode().name << " in " << name;
      break;
    }
  }
}
