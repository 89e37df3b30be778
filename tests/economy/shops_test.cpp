/*
 * Checks the balances on screen and the two shops that spend coins. The first tests build a single
 * widget and step it frame by frame; the shop tests boot the game, tap through the dialogs and
 * compare the save with what the server was told. Prices are tested at their edge, one coin short
 * and exactly enough.
 */
#include <gmock/gmock.h>

#include "data/save_data.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "engine/scene/scenes.h"
#include "scenes/economy/wallet.h"
#include "scenes/kit/page.h"
#include "support/frames.h"
#include "support/test_server.h"

using testing::ElementsAre;

namespace {

/// The kind, price, coins left and goods of the only spend that was reported.
std::array<std::string, 4> ReportedSpend(const TestServer& server) {
  // The requests must be finished before they are read, or the list could still lack the spend.
  FinishRequests();
  const std::vector<Request> spends = server.Requests("/GameHistory/InsertDiamondUse");
  // A failed expectation doesn't end the function; with no spend at all, the access below throws.
  EXPECT_EQ(spends.size(), 1);
  return {spends.at(0)["type_id"], spends.at(0)["use_num"], spends.at(0)["rest_num"], spends.at(0)["sub_int"]};
}

}  // namespace

TEST(WalletCounter, CountsToANewBalanceAndStopsOnIt) {
  SaveData::PointCount = 500;
  Label& label = AddLabel(Scenes::Root(), "");
  label.GetNode().Add<DiamondTextSet>(ItemType::Point);
  EXPECT_EQ(label.GetText(), "500");

  SaveData::PointCount = 600;
  std::vector<std::string> shown;
  for (int frame = 0; frame < 24; ++frame) {
    RunFrames(1);
    shown.push_back(label.GetText());
  }
  // The steps shrink on the way, 11 at first and then 9. The 23rd frame lands on 600 and the next
  // one stays there.
  EXPECT_THAT((std::array{shown[0], shown[1], shown[2], shown[22], shown[23]}),
              ElementsAre("511", "520", "529", "600", "600"));
  EXPECT_NE(shown[21], "600");

  // From 600 up to the largest int and back down to 0: the count must neither overflow nor creep
  // towards so distant a balance.
  for (const int balance : {std::numeric_limits<int>::max(), 0}) {
    SaveData::PointCount = balance;
    EXPECT_TRUE(RunUntil([&] { return label.GetText() == std::to_string(balance); }, 10)) << label.GetText();
  }
}

TEST(PointCost, MarksTheStartButtonUntilThePointsSuffice) {
  SaveData::PointCount = 19;
  PushButton start(AddCanvas(Scenes::Root()), "Start", "", Tone::Primary, {});
  PointCost& cost = AddPointCost(start);
  cost.Set(20);
  EXPECT_TRUE(cost.shade->IsActive() && cost.notPointEnough->IsActive());
  // The cost isn't set again; the widget has to notice the new balance by itself within a frame.
  SaveData::PointCount += 1;
  RunFrames(1);
  EXPECT_FALSE(cost.shade->IsActive() || cost.notPointEnough->IsActive());
}

TEST(PointShop, RefusesOneCoinShortAndSellsForTheExactPrice) {
  Driver driver;
  // The price is 120 coins. After the refusal the point balance must never have been written,
  // hence the null.
  driver.Run(R"(
    set TutorialPlaySave int 1
    set CoinCountSave int 119
    boot
    tap OpenPointShop
    tap PurchaseCheck:1
    expect-text 1 short
    tap PointPurchase
    until hidden pointShop
    expect-text Not enough coins
    expect CoinCountSave 119
    expect PointCountSave null
    back
    set CoinCountSave int 120)");
  TestServer server;
  driver.Run("tap OpenPointShop\n tap PurchaseCheck:1\n tap PointPurchase\n expect PointCountSave 100");
  EXPECT_THAT(ReportedSpend(server), ElementsAre("1", "120", "0", "100"));
}

TEST(LifeShop, SellsTheServersRefillBeyondTheMaximumAndSaysWhyWhenItCannot) {
  Driver driver;
  driver.Run("set TutorialPlaySave int 1\n set LifeMaxSave int 8\n set LifeCountSave int 9\n boot");
  TestServer server;
  // The refill is worth the saved maximum of 8, so 9 lives become 17. It costs 50 of the 60 coins,
  // and with 10 left the next one is 40 short.
  driver.Run(R"(
    set CoinCountSave int 60
    tap OpenLifeShopDialog
    tap CoinUseDialogOn
    tap LifePurchase
    expect-text Lives restored: 8
    back
    tap CoinUseDialogOn
    expect-text 40 short
    tap LifePurchase
    until hidden lifeShopDialog
    expect-text Not enough coins
    expect LifeCountSave 17)");
  EXPECT_THAT(ReportedSpend(server), ElementsAre("2", "50", "10", "8"));
}

TEST(LifeShop, OffersAVideoOnlyWithOneLeftAndRoomForItsLives) {
  // A video gives two lives. With 3 lives they fit under the maximum of five, with 4 they don't.
  const struct {
    int lives, videosLeft;
    bool offered;
  } cases[] = {{3, 1, true}, {4, 1, false}, {0, 0, false}};
  Driver driver;
  // Ten minutes on the countdown keep a life from coming back by itself and upsetting the counts.
  driver.Run("set TutorialPlaySave int 1\n boot\n set LifeCounterSave float 600");
  for (const auto [lives, videosLeft, offered] : cases) {
    SaveData::LifeCount = lives;
    SaveData::VideoLifeCount = videosLeft;
    driver.Run("tap OpenLifeShopDialog\n wait 0.3");
    EXPECT_EQ(FindVisible("VideoCheckDialogOn") != nullptr, offered) << lives << " lives";
    driver.Run("back");
  }
}

TEST(LifeShop, AVideoGivesItsLivesOnlyWhenWatchedToTheEnd) {
  Driver driver;
  // Closing the video early gives nothing but leaves the offer open, so the second half can tap it
  // again.
  driver.Run(R"(
    set TutorialPlaySave int 1
    set LifeCountSave int 1
    set LifeCounterSave float 600
    boot
    tap OpenLifeShopDialog
    tap VideoCheckDialogOn
    tap VideoRecovery
    tap CloseVideo
    until hidden HouseVideo
    wait 1
    expect LifeCountSave 1)");
  TestServer server;
  // Watched to the end, it adds two lives to the one and uses up the last video.
  driver.Run(R"(
    tap VideoRecovery
    tap LifeAddCheckDialogOff
    expect LifeCountSave 3
    expect VideoLifeCountSave 0)");
  FinishRequests();
  EXPECT_EQ(server.Requests("/GameHistory/InsertVideo").at(0)["type_id"], "3");
}
