/*
 * Runs the game as a separate process against a test server and follows one account through
 * registration, presents, daily bonuses, an offer and deletion. Each Run is a script that boots
 * the game again where it needs a fresh start, so what carries over between them has to come from
 * the save file or the server. Two shorter tests break the network at an awkward moment, a
 * present's receipt and a deletion request, and check that the next start finishes the job exactly
 * once.
 */
#include <fmt/format.h>

#include "engine/store/store_file.h"
#include "server/api.h"
#include "support/driver_process.h"
#include "support/test_server.h"

namespace {

TEST(AccountJourney, FromRegistrationThroughAWeekOfBonusesToDeletion) {
  TestServer server;
  DriverProcess game(server.Url());
  // Opens the save file anew on each call, so it sees what the game process has written since the
  // last one.
  const auto saved = [&] { return StoreFile(game.ProfileFolder() / "save.db").ReadAll(); };
  const auto userId = [&] { return std::get<std::string>(saved().at("QL.User.GenerateId.Key")); };

  ASSERT_TRUE(game.Run(R"(boot
      tap TutorialSkip
      set CoinCountSave int 0
      set PointCountSave int 0
      set AppRateFlgSave int 1
      tap ClickOpenButton
      tap GetGift
      tap GetGift
      expect CoinCountSave 100
      expect PointCountSave 50
      tap GetHistory
      wait 0.5
      expect-text Welcome! Coins)"));
  const std::string firstId = userId();
  EXPECT_TRUE(server.Requests("/UserData/Login").empty()) << "no bonus before the tutorial is behind the player";

  // Eight days from the 15th to the 22nd. The first seven bonuses add 190 coins to the 100, and
  // the eighth is 20 again because the week starts over.
  int coins = 100, day = 15;
  for (const int bonus : {20, 20, 30, 20, 20, 30, 50, 20}) {
    server.SetDateTime(fmt::format("2026-01-{} 00:00:00", day++));
    ASSERT_TRUE(game.Run(
        fmt::format("boot\n until shown loginBonusDialog\n wait 0.5\n expect-text ×{}\n expect CoinCountSave {}\n"
                    "tap CloseLoginBonusDialog\n until hidden loginBonusDialog",
                    bonus, coins += bonus)));
  }
  // Many starts, one registration: later ones log in with the first id.
  EXPECT_EQ(server.Requests("/User/Register").size(), 1U);
  EXPECT_EQ(server.Requests("/User/Login").back()["generateId"], firstId);

  // Still the 22nd, by one second, so this start brings no further bonus and the coins stay as
  // they were.
  server.SetDateTime("2026-01-22 23:59:59");
  server.SetContent("generalList", R"([{"id": 6, "int1": 8, "int2": 600}])");
  server.SetContent("incentiveList",
                    R"([{"id": 1, "spot": 1, "active": true, "last": true, "firstView": 0, "interval": 0,
                                          "incentiveType": 2,
                                          "incentiveVolume": 7, "title": "Club news", "url": "https://example.com/"}])");
  ASSERT_TRUE(game.Run(fmt::format(R"(boot
      until shown incentiveDialog
      wait 0.5
      expect-text Club news
      tap Yes
      expect PointCountSave 57
      tap ClickOpenButton
      wait 0.5
      expect-text No presents are waiting
      expect ContinuousLoginSave 8
      expect CoinCountSave {})",
                                   coins)));

  // An empty list must not undo a setting taken earlier: the life maximum of 8 stays.
  server.SetContent("generalList", "[]");
  ASSERT_TRUE(game.Run(R"(boot
      wait 0.5
      expect LifeMaxSave 8
      tap OpenSettingDialog
      tap OpenConfirmDialog
      tap OnClickDeleteButton
      until shown completeDialog
      suspend 3000
      tap OnClickQuitButton)"));
  // Deletion leaves the save file without a single entry, so the next boot begins as a new player
  // with another id.
  EXPECT_EQ(saved(), Store::Values());
  EXPECT_TRUE(server.GetApi().db.Run("SELECT 1 FROM users UNION SELECT 1 FROM receipts").empty());

  ASSERT_TRUE(game.Run("boot\n until shown tutorialDialog\n wait 0.5"));
  EXPECT_NE(userId(), firstId);
}

TEST(AccountJourney, APresentWhoseReceiptWasLostIsNotPaidAgainAfterARestart) {
  TestServer server;
  DriverProcess game(server.Url());
  server.SetContent("presentList", R"([{"id": 1, "itemId": 2, "count": 50}])");
  // The present is paid in the game, but its report gets an error, so the game cannot know whether
  // the server noted it.
  server.Script("/Present/GetPresent", "", 500);
  ASSERT_TRUE(game.Run("boot\n tap TutorialSkip\n tap ClickOpenButton\n tap GetGift\n wait 0.5"));

  // With the server well again, the next start sends the report once more: the unconfirmed mark
  // goes and one receipt exists.
  server.Restore("/Present/GetPresent");
  EXPECT_TRUE(game.Run(R"(set AppRateFlgSave int 1
      boot
      tap CloseLoginBonusDialog
      tap ClickOpenButton
      wait 0.5
      expect-text No presents are waiting
      expect GiftWinodw.Unconfirmed.1 null)"));
  EXPECT_EQ(server.GetApi().db.Run("SELECT 1 FROM receipts").size(), 1U);
}

TEST(AccountJourney, ADeletionThatWasCutOffFinishesAtTheNextStart) {
  TestServer server;
  DriverProcess game(server.Url());
  // The deletion request is never answered, and going back must not close the dialog meanwhile.
  server.Hold("/User/RequestDeleteAccount");
  ASSERT_TRUE(game.Run(R"(set MaxClearStageSave int 9
      boot
      tap TutorialSkip
      tap OpenSettingDialog
      tap OpenConfirmDialog
      tap OnClickDeleteButton
      back
      back
      wait 0.3
      until shown confirmDialog within 0)"));
  // Nothing is erased while the request is open; the next boot completes the deletion.
  EXPECT_TRUE(game.Run("expect MaxClearStageSave 9\n boot\n expect MaxClearStageSave null"));
}

}  // namespace
