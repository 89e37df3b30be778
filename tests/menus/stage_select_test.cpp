/*
 * Drives the stage list by skips, jumps, drags and taps, and checks where it comes to rest. The
 * fixture saves the cleared stages and then boots the scene; afterwards every resting place is
 * checked twice, by the manager's selection and by the text of the row drawn nearest the centre
 * marker, so the two cannot drift apart unnoticed. The remaining tests cover racket badges and the
 * start of a battle with and without a life.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/save_data.h"
#include "data/stage_mst.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "match/flow/game_controller_base.h"
#include "menus/stage/stage_select_manager.h"
#include "menus/stage/stage_select_node.h"

namespace {

class StageSelect : public testing::Test {
 protected:
  StageSelect() { SaveData::FirstStageSelect = 1; }

  void Open(int cleared) {
    SaveData::MaxClearStage = cleared;
    // Each stage needs its own clear record; the highest cleared stage alone would leave the rows
    // below without one.
    for (int stage = 1; stage <= cleared; ++stage) SaveData::StageClearRecord(stage, 1);
    driver.Boot("StageSelect");
    driver.Wait(0.3);
  }

  static StageSelectManager& Manager() { return *FindVisible("List")->FindAbove<StageSelectManager>(); }
  // The manager counts stages from 0, the tests from 1.
  static int Selected() { return Manager().SelectStageID() + 1; }

  /// The row that is drawn at the centre marker.
  static StageSelectNode& CentredRow() {
    const auto distance = [marker = FindVisible("List")->FindNode("Centre")->Position().y](const auto& row) {
      // An inactive row keeps some position, so it gets a huge distance and cannot win against a
      // row in use.
      return row->GetNode().IsActive() ? std::abs(row->GetNode().Position().y - marker) : 1e6f;
    };
    return *std::ranges::min(Manager().stageSelectNodes, {}, distance);
  }

  void ExpectToRestOn(int stage) {
    driver.Wait(1.2);
    EXPECT_EQ(Selected(), stage);
    EXPECT_EQ(CentredRow().stageNumberText->GetText(), "Stage " + std::to_string(stage));
  }

  Driver driver;
};

TEST_F(StageSelect, AListOfOneRowSurvivesEveryScroll) {
  Open(0);
  EXPECT_TRUE(CentredRow().nextUI->IsActive());
  Manager().SkipScroll(false);
  ExpectToRestOn(1);
  // Index 99 lies far beyond a list of one row, and must end on stage 1.
  Manager().SelectScroll(99);
  ExpectToRestOn(1);
  driver.Run("drag List 0 150");
  ExpectToRestOn(1);
  EXPECT_FALSE(IsTextVisible("Stage 2"));
  EXPECT_FALSE(FindVisible("SelectScrollActive"));
}

TEST_F(StageSelect, SkipsAndJumpsStayWithinTheList) {
  Open(250);
  // With 250 cleared the list ends at stage 251, where it opens, so a skip upwards has nowhere to
  // go.
  driver.Run("tap SkipScrollUp");
  ExpectToRestOn(251);
  EXPECT_FALSE(FindVisible("SelectScrollActive")) << "the list has not moved yet";
  // One skip covers 100 stages, from 251 to 151. The second skip and the battle button are tapped
  // while it runs and must do nothing.
  driver.Run("tap SkipScrollDown\n tap SkipScrollDown\n tap BattleStartButton");
  ExpectToRestOn(151);
  EXPECT_EQ(SaveData::LifeCount, 5) << "nothing else is done during a skip";
  EXPECT_TRUE(CentredRow().clearUI->IsActive());

  driver.Run("tap SelectScrollActive\n wait 0.3");
  std::vector<std::string> jumps;
  for (const Label* label : Manager().scrollSelectParent->FindAllBelow<Label>()) jumps.push_back(label->GetText());
  EXPECT_EQ(jumps, (std::vector<std::string>{"200", "100", "1"}));
  driver.Run("tap SelectScrollButton:1\n until hidden scrollFilter");
  ExpectToRestOn(100);
  // 100 less a skip of 100 would be 0, so the list stops at stage 1.
  driver.Run("tap SkipScrollDown");
  ExpectToRestOn(1);
  driver.Run("until shown SelectScrollActive within 0.1\n until hidden SelectScrollActive within 2.5");
}

TEST_F(StageSelect, TheWholeCourseEndsAtItsLastStageAndFollowsAFinger) {
  Open(1000);
  ExpectToRestOn(1000);
  // Tapping the row next to the centred one must bring it to the centre.
  driver.Tap(*ReachablePoint(Manager().stageSelectNodes[1]->GetNode()));
  ExpectToRestOn(999);
  driver.Run("drag List 0 200\n wait 3");
  EXPECT_LT(Selected(), 998);
  ExpectToRestOn(Selected());
}

TEST_F(StageSelect, ABadgeMarksOnlyTheRacketsStillToBeEarned) {
  SaveData::RacketOpenRecord(2, 1);
  SaveData::RacketOpenRecord(4, 1);  // Beyond a gap, so it does not count.
  Open(250);
  // Stage 121 follows one with a badge, so a mark left on a reused row would show there.
  for (auto [stage, badge] : {std::pair{55, false}, {120, true}, {121, false}, {210, true}}) {
    Manager().SelectScroll(stage - 1);
    ExpectToRestOn(stage);
    EXPECT_EQ(CentredRow().racketOpenImage->IsActive(), badge) << stage;
  }
}

TEST_F(StageSelect, WithoutALifeTheShopOpensAndNothingStarts) {
  SaveData::LifeCount = 0;
  SaveData::LifeCounter = 600;
  Open(3);
  // The dialog must still be up after three seconds, and no stage may have started behind it.
  driver.Run("tap BattleStartButton\n wait 3\n until shown lifeShopDialog within 0.1");
  EXPECT_EQ(SaveData::StagePlayCount, 0);
  EXPECT_FALSE(GameControllerBase::StageGame);
}

TEST_F(StageSelect, TheStageThatWasPaidForStartsThoughTheListStillCoasts) {
  SaveData::TutorialPlayNumber = 6;
  Open(40);
  driver.Run("drag List 0 300");
  ASSERT_TRUE(FindVisible("List")->Get<ScrollView>().IsMoving());
  driver.Run("tap BattleStartButton");
  // Read right after the tap, because the drag has left the list moving and a later selection
  // could differ.
  const int paidFor = Selected();
  // Going back after the life is spent must not cancel the start.
  driver.Run("back");
  driver.Until([] { return StageMst::StageNum != 0; }, 2, "the hand-off");
  EXPECT_EQ(StageMst::StageNum, paidFor);
  EXPECT_EQ(SaveData::LifeCount, 4);
  EXPECT_EQ(SaveData::StagePlayCount, 1);
  EXPECT_EQ(SaveData::TutorialPlayNumber, 7);
}

}  // namespace
