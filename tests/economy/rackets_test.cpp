/*
 * Follows rackets from the gacha pool through drawing, levelling and equipping to the match that
 * uses them. Most tests write a save, boot a scene through the driver and tap through it by node
 * name, then compare the save, the scene and the requests sent to the test server. The save must
 * be prepared before the boot where a scene is to open on it. Watch the two numberings: racket ids
 * start at 1, while pool entries and the saved selection start at 0.
 */
#include <gmock/gmock.h>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "economy/rackets/gacha_manager.h"
#include "economy/rackets/racket_select_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/racket/player_racket.h"
#include "support/test_server.h"

using testing::ElementsAre;

namespace {

/// Owns every gacha racket at the level cap, but for the one with this id, which is left at `level`.
void CapAllBut(int racketID, int level) {
  for (int id = 11; id <= 40; ++id) {
    SaveData::RacketOpenRecord(id, 1);
    SaveData::RacketLevelRecord(id, id == racketID ? level : RacketData::maxLevel);
  }
}

// Dereferences the result of the search, so call it only once the collection scene is loaded.
RacketSelectManager& Collection() { return *Scenes::Root().FindBelow<RacketSelectManager>(); }

}  // namespace

TEST(Gacha, ThePoolIsTheRarestAtFirstAndNeverHoldsACappedRacket) {
  // Entries are indices, so 35 to 39 are the rackets with ids 36 to 40.
  EXPECT_THAT(GachaManager::GachaContents(), ElementsAre(35, 36, 37, 38, 39));
  SaveData::GachaPlayCount = 1;
  EXPECT_EQ(GachaManager::GachaContents().size(), 30);
  CapAllBut(12, 8);
  // Racket 12 is the only one below the cap, and it appears as index 11.
  EXPECT_THAT(GachaManager::GachaContents(), ElementsAre(11));
  SaveData::GachaPlayCount = 0;
  EXPECT_THAT(GachaManager::GachaContents(), ElementsAre(11)) << "a first draw with none of the rarest left";
}

TEST(Gacha, OddsAreCutAfterThreeDecimals) {
  // 100 / 7 is 14.2857..., which gives 14.285 and not the rounded 14.286. Trailing zeros are
  // dropped, as in 12.5 and 20.
  const std::pair<int, const char*> cases[] = {{30, "3.333%"}, {7, "14.285%"}, {8, "12.5%"}, {5, "20%"}, {1, "100%"}};
  for (const auto& [size, text] : cases) EXPECT_EQ(GachaManager::PercentText(size), text);
}

TEST(Gacha, ADrawIsStoredAndReportedBeforeItIsShownAndTheBackKeySkipsIt) {
  Driver driver;
  TestServer server;
  driver.Run("set CoinCountSave int 50\n boot RacketSelect\n tap GachaPlayDialogOn\n tap GachaStart");
  FinishRequests();
  // The animation must still be running here; otherwise the checks below would not show that
  // storing and reporting come before the result.
  ASSERT_TRUE(FindVisible("gachaAnimation"));
  const Request draw = server.Requests("/GameHistory/InsertGacha").at(0);
  const Request spend = server.Requests("/GameHistory/InsertDiamondUse").at(0);
  const int id = std::stoi(draw["racket_id"]);
  EXPECT_EQ(SaveData::RacketOpenLoad(id), 1);
  EXPECT_THAT((std::array{draw["racket_level"], draw["gacha_count"], draw["rest_num"], draw["scene_name"]}),
              ElementsAre("0", "1", "0", "RacketSelect"));
  // The draw costs 50 coins, and the spend names the drawn racket as its goods.
  EXPECT_THAT((std::array{spend["type_id"], spend["use_num"], spend["sub_int"]}),
              ElementsAre("4", "50", draw["racket_id"]));

  // The short limit proves the skip: without the back key the animation would have to play out
  // first.
  driver.Run("back\n until shown gachaResultDialog within 0.2\n wait 0.3\n expect-text You got " +
             MstData::RacketMsts[id - 1].nameEng);
  // With no coins left, a second draw opens the dialog instead and the play count stays at 1. The
  // first back closes that dialog, the last one leaves the scene.
  driver.Run(R"(
    tap GahcaOneMore
    until shown notEnoughDialog
    expect GachaPlayCountSave 1
    back
    wait 4
    until hidden gachaResultDialog within 0.1
    expect-text Owned 02/40
    back
    until scene Title)");
}

TEST(Gacha, TheLastLevelReachesTheRacketInHandAndClosesTheGacha) {
  Driver driver;
  CapAllBut(12, 8);
  // Selection 11 is racket 12, the only one still in the pool. The draw lifts it from level 8 to
  // 9, the cap, which empties the pool and hides both draw buttons.
  driver.Run(R"(
    set PlayerSelectRacketSave int 11
    set RacketOpenCheckSave1 int 1
    set CoinCountSave int 500
    boot RacketSelect
    tap GachaPlayDialogOn
    tap GachaStart
    until shown gachaResultDialog within 3.2
    wait 0.3
    expect-text DogStampAM went up a level!
    expect CoinCountSave 450)");
  // The racket data in use must follow the new level without the racket being selected again.
  EXPECT_FLOAT_EQ(RacketData::powerRank, 5.25f + 9 * 2.55f);
  EXPECT_FALSE(FindVisible("GahcaOneMore"));
  EXPECT_FALSE(FindVisible("GachaPlayDialogOn"));

  // Called directly, because the buttons that lead here are hidden by now.
  Scenes::Root().FindBelow<GachaManager>()->GachaStart();
  EXPECT_EQ(SaveData::CoinCount, 450) << "an empty pool takes no coins";
}

TEST(Gacha, AHoardOfCoinsHidesTheShortcutsForTheVisit) {
  Driver driver;
  driver.Run(
      "set CoinCountSave int 19999\n boot RacketSelect\n tap GachaPlayDialogOn\n tap GachaStart\n tap GachaSkip");
  // The next draw begins with 20,000 coins and leaves 19,950. The button for another draw stays
  // hidden even though the balance is below 20,000 again.
  SaveData::CoinCount = 20000;
  driver.Run("tap GahcaOneMore\n wait 1");
  EXPECT_FALSE(FindVisible("GachaSkip"));
  driver.Run("until shown gachaResultDialog\n wait 0.5");
  EXPECT_FALSE(FindVisible("GahcaOneMore"));
}

TEST(RacketCollection, OpensOnTheEquippedRacketAndFollowsTheListWithoutEquipping) {
  Driver driver;
  driver.Run(R"(
    set RacketOpenCheckSave1 int 1
    set RacketOpenCheckSave11 int 1
    set RacketLevelSave11 int 3
    set PlayerSelectRacketSave int 10
    boot RacketSelect)");
  RacketSelectManager& collection = Collection();
  const auto starCount = [&] {
    return std::ranges::count_if(collection.stars.starImages, [](auto& star) { return star->GetNode().IsActive(); });
  };
  const auto& power = collection.meters.front();
  EXPECT_EQ(collection.nameText->GetText(), "StrayedImpact20ST");
  EXPECT_EQ(starCount(), 3);
  // Compares the two bars with each other, so the scale of the meter doesn't matter: 20.58 / 16.5
  // is about 1.247.
  EXPECT_NEAR(power.levelled->fillAmount / power.base->fillAmount, (16.5f + 3 * 1.36f) / 16.5f, 1e-4);

  // Drags the list on to a racket that isn't owned, whose name, stars and power must stay hidden.
  driver.Run("touch 0 down 0 -60\n wait 0.1\n touch 0 move 0 -80\n wait 0.1\n touch 0 move 0 -160\n wait 0.5");
  driver.Run("touch 0 up 0 -160\n wait 1\n expect-text 101\n expect-text 910");
  EXPECT_EQ(collection.nameText->GetText(), "???????");
  EXPECT_EQ(starCount(), 0);
  EXPECT_EQ(power.base->fillAmount, 0);

  // Each refused choice opens a dialog that has to be closed before the next tap, and the saved
  // selection stays at 10 throughout.
  driver.Run(R"(
    tap Select
    tap NonRacketSelectDialogOff
    tap Racket11
    wait 0.5
    tap Racket12
    tap NonGachaRacketSelectDialogOff
    expect PlayerSelectRacketSave 10)");
}

TEST(RacketCollection, ARacketThatIsDrawnLevelledAndEquippedPlaysTheNextMatch) {
  Driver driver;
  // Leaves racket 37 as the only one that can be drawn, so the outcome of each draw is certain.
  CapAllBut(37, 0);
  // The 150 coins pay for three draws: the first unlocks racket 37 at level 0, the other two raise
  // it to level 2. The equipped racket is saved by its id, 37.
  driver.Run(R"(
    set RacketOpenCheckSave37 int 0
    set TutorialPlaySave int 1
    set FirstStageSelectSave int 1
    set CoinCountSave int 150
    boot
    tap RacketSelectButton
    until scene RacketSelect
    tap GachaPlayDialogOn
    tap GachaStart
    tap GahcaOneMore
    tap GachaSkip
    tap GahcaOneMore
    tap GachaResultDialogOff
    expect CoinCountSave 0
    expect RacketLevelSave37 2
    tap Select
    expect UseRacketSave 37
    back
    tap StageSelectButton
    tap BattleStartButton
    until scene Game)");
  // Read from the racket in the match itself, which shows that the equipped racket and its level
  // got there.
  const PlayerRacket& racket = *Scenes::Root().FindBelow<PlayerRacket>();
  EXPECT_THAT((std::array{racket.powerRank, racket.spinRank, racket.staminaRank, racket.controlRank}),
              testing::Pointwise(testing::FloatEq(), {48.f, 41.2f, 16.4f, 11.f}));
}

TEST(RacketCollection, ReturnsToTheMenuThatOpenedIt) {
  Driver driver;
  // Opened from the stage selection, the collection must go back there and not to the title, where
  // it returns when booted on its own.
  driver.Run(R"(
    set FirstStageSelectSave int 1
    boot StageSelect
    tap RacketSelectButton
    until scene RacketSelect
    tap TitleButton
    until scene StageSelect)");
}
