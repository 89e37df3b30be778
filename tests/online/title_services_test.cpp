/*
 * Drives the game's title scene against a scripted test server and checks what the player ends up
 * with: server settings, login bonus, presents, offers, contact mail and account deletion. A test
 * puts content, scripted replies or held paths on `server`, then plays through `driver` with short
 * text scripts. Results are read from static stores such as SaveData and ServerSave, from nodes in
 * the scene, and from the requests that the server recorded. Replies arrive later than the calls
 * that ask for them, so content goes in before the boot or tap that requests it, and
 * FinishRequests comes before a check that rests on a reply. The last test runs once for each
 * dialog in a table.
 */
#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <set>

#include "data/save_data.h"
#include "data/server_save.h"
#include "drive/driver.h"
#include "drive/sight.h"
#include "economy/presents/present_box.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/net/uri.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "online/settings/general_controller.h"
#include "shell/navigation/scene_change.h"
#include "shell/review/second_rate_dialog.h"
#include "support/online_player.h"
#include "support/test_server.h"

namespace {

/// The title's services, for a player who has had today's bonus.
class TitleServices : public OnlinePlayer {
 protected:
  // Returns with the boot's requests answered, so a caller can read settings at once. Tests that
  // must act while replies are still open call `driver.Boot()` or script "boot" instead.
  void Boot() {
    driver.Boot();
    FinishRequests();
  }

  // The short wait lets the new scene run before the caller searches or taps. It does not settle
  // requests, so a test that needs the scene's replies calls FinishRequests afterwards.
  void Load(std::string_view scene) {
    Scenes::Load(scene);
    driver.Wait(0.05);
  }

  /// The presents that the box lists, in sight or not.
  static std::size_t Listed() { return Scenes::Root().FindBelow<GiftWinodw>()->Count(); }

  /// The rows of the present box that are in sight, from the top down.
  static std::vector<GiftIndex*> RowsInSight() {
    std::vector<GiftIndex*> rows = Scenes::Root().FindAllBelow<GiftIndex>();
    // Row nodes can stay in the tree while inactive. A hidden one left in would spoil the row
    // counts and the use of `size() - 1` as the index of the last button in sight.
    std::erase_if(rows, [](const GiftIndex* row) { return !row->GetNode().IsActive(); });
    return rows;
  }
};

// Good and bad rows for the same settings are mixed in one list, so the test shows both that a
// later valid row wins and that a bad value leaves the earlier one standing.
TEST_F(TitleServices, SettingsApplyInOrderAndNonsenseIsIgnored) {
  server.SetContent("generalList", R"([
      {"id": 6, "int1": 3, "int2": 600}, {"id": 6, "int1": 0, "int2": -5}, {"id": 13, "int1": 1}, {"id": 0},
      {"id": 6, "int1": 2147483647, "int2": 2147483647},
      {"id": 12, "int1": 1}, {"id": 7, "int1": -1, "int2": 0}, {"id": 10, "int1": 70}, {"id": 10, "int1": 80},
      {"id": 11, "int1": 1, "int2": -2, "int3": 3}, {"id": 9, "int1": 100},
      {"id": 4, "int1": 1, "string1": "jp", "string2": "link", "string3": "en"}])");
  GeneralController::GeneralGet();
  FinishRequests();
  const std::vector<int> settings{
      ServerSave::LifeMax,    ServerSave::LifeRecoveryTime, ServerSave::LifePurchasePrice,   ServerSave::ContinueCost,
      ServerSave::GachaPrice, ServerSave::LifeVideoMax,     ServerSave::ContinueVideoParcent};
  // Rows of id 6 give 3 and 600, and neither the 0 and -5 nor the two huge numbers replace them.
  // The price of 50 and the video maximum of 1 are older values that survive the -1 and the -2. A
  // cost of 0 is accepted, and the gacha price goes to 70 and then 80.
  EXPECT_THAT(settings, testing::ElementsAre(3, 600, 50, 0, 80, 1, 3));
  EXPECT_TRUE(ServerSave::IsUseIronSource);
  EXPECT_FALSE(ServerSave::IsUseIronSourceReward);
  EXPECT_EQ(ServerSave::ServerButtonUrlString2.Get(), "link");
}

// A price of 0 comes only from a 0 that the server sent: `{"id": 10, "int2": 20}` must not make the gacha free.
TEST_F(TitleServices, ASettingThatARowLeavesOutOrNullsStaysAsItWasAndTheRestOfTheRowApplies) {
  using S = ServerSave;
  // Wraps a setting in a getter that holds it by reference, so each call reads the present value
  // and not a copy from when the table was built. The settings are static members and outlive the
  // getter.
  const auto value = [](const auto& setting) { return [&setting] { return static_cast<int>(setting); }; };
  // Maps a row's id to its integer fields and the setting that each one feeds. The loops below
  // take their cases from this table, so a field that is not listed here is not tested.
  const std::map<int, std::vector<std::pair<const char*, std::function<int()>>>> rows = {
      {2, {{"int1", value(S::RateDialogUse)}, {"int2", value(S::RateDialogShowCount)}}},
      {3,
       {{"int1", value(SecondRateDialog::ServerSecondRateUseFlg)},
        {"int2", value(SecondRateDialog::ServerSecondRateCountMax)}}},
      {4, {{"int1", value(S::ServerUrlButtonUse2)}}},
      {5, {{"int1", value(S::TitleRateDialogShowCount)}, {"int2", value(S::TitleRateDialogActive)}}},
      {6, {{"int1", value(S::LifeMax)}, {"int2", value(S::LifeRecoveryTime)}}},
      {7, {{"int1", value(S::LifePurchasePrice)}, {"int2", value(S::ContinueCost)}}},
      {8, {{"int1", value(S::TitleButtonSetNumber)}}},
      {9,
       {{"int1", value(S::IronSourceParcent)},
        {"int2", value(S::IronSourceParcentWorldTourParcent)},
        {"int3", value(S::IronSourceParcentStageParcent)},
        {"int4", value(S::IronSourceParcentReward)}}},
      {10, {{"int1", value(S::GachaPrice)}, {"int2", value(S::CoinEmergencePercent)}}},
      {11,
       {{"int1", value(S::VideoCoinHitParcent)},
        {"int2", value(S::LifeVideoMax)},
        {"int3", value(S::ContinueVideoParcent)}}},
  };
  // Sends one row in which each field holds `others`, except `odd`, which gets `oddValue` as raw
  // JSON or is left out when that is null. For example, `send(10, "int1", "null", 37)` sends id 10
  // with int2 37 and int1 null. An empty `odd` matches no field, so the whole row is regular.
  const auto send = [&](int id, const char* odd, const char* oddValue, int others) {
    std::string row = fmt::format(R"({{"id": {})", id);
    for (const auto& [field, setting] : rows.at(id)) {
      if (field != std::string_view(odd)) row += fmt::format(R"(, "{}": {})", field, others);
    }
    if (oddValue) row += fmt::format(R"(, "{}": {})", odd, oddValue);
    server.Script("/General/GetGeneralList", fmt::format(R"({{"eof": true, "generalList": [{}]}})", row + "}"));
    GeneralController::GeneralGet();
    FinishRequests();
  };
  for (const auto& [id, fields] : rows) {
    for (const auto& [odd, setting] : fields) {
      // These are spliced in unquoted: a null pointer leaves the field out, 1e400 is too large for
      // a double, and 2.5 is a number but not a whole one.
      for (const char* oddValue : {static_cast<const char*>(nullptr), "null", "1e400", "2.5"}) {
        SCOPED_TRACE(fmt::format("row {} with {} {}", id, odd, oddValue ? oddValue : "left out"));
        // Puts the whole row back to 11 first. Without this, a 37 from the round before could pass
        // for one that this round applied, or hide that it was refused.
        send(id, "", nullptr, 11);
        send(id, odd, oddValue, 37);
        EXPECT_EQ(setting(), 11) << "it stays as it was";
        // A missing or null field is skipped alone, so its siblings move to 37. A number that
        // cannot be an int refuses the whole row, so the siblings stay at 11 too.
        const bool whole = !oddValue || std::string_view(oddValue) == "null";
        for (const auto& [field, sibling] : fields) {
          if (field != std::string_view(odd)) {
            EXPECT_EQ(sibling(), whole ? 37 : 11) << field;
          }
        }
      }
    }
  }

  SaveData::CoinCount = 0;
  // A scripted reply goes on answering until it is lifted, so the content set next would not be
  // served without this.
  server.Restore("/General/GetGeneralList");
  server.SetContent("generalList", R"([{"id": 10, "int2": 20}, {"id": 7, "int2": null}, {"id": 7, "int1": null}])");
  Boot();
  EXPECT_EQ(ServerSave::CoinEmergencePercent.Get(), 20);
  // The last round for rows 7 and 10 sent 2.5 and was refused, which left these prices at 11. They
  // must still be 11 after rows that leave them out or null them, where a default of 0 would show
  // at once.
  EXPECT_THAT(std::vector<int>({S::GachaPrice, S::LifePurchasePrice, S::ContinueCost}), testing::Each(11));
  Load("RacketSelect");
  // With 0 coins and a price of 11 the draw has to end in the dialog. At a price of 0 it would go
  // through.
  driver.Run("tap GachaPlayDialogOn\n tap GachaStart\n until shown notEnoughDialog within 1\n expect CoinCountSave 0");
  EXPECT_FALSE(FindVisible("gachaAnimation")) << "no racket for nothing";
}

// Only how often a new player is offered a video or asked for a review differs, as docs/ads.md says.
TEST_F(TitleServices, TheShippedContentChangesNoPriceRuleOrChance) {
  // A function and not a list, because the same settings are read twice, before and after the
  // server's content is applied.
  const auto settings = [] {
    using S = ServerSave;
    return std::vector<int>{S::LifeMax,
                            S::LifeRecoveryTime,
                            S::LifePurchasePrice,
                            S::ContinueCost,
                            S::GachaPrice,
                            S::CoinEmergencePercent,
                            S::LifeVideoMax,
                            S::ContinueVideoParcent,
                            S::RateDialogUse,
                            S::RateDialogShowCount,
                            S::TitleRateDialogActive,
                            S::IronSourceParcent,
                            S::IronSourceParcentWorldTourParcent,
                            S::IronSourceParcentStageParcent,
                            S::IronSourceParcentReward};
  };
  // Must be read before Boot, while no server list has been applied in this test.
  const std::vector<int> builtIn = settings();
  Boot();
  // Guards against a hollow pass: if no list had arrived, the two readings would be equal as well.
  ASSERT_TRUE(ServerSave::LifeMax.IsStored());
  EXPECT_EQ(settings(), builtIn);
}

// Only the calendar date counts. Two times on one day pay nothing, while the 15th of another month
// pays, so the day number alone is not enough. A stored date that cannot be read counts as another
// day, but a server time that cannot be read pays nothing.
TEST_F(TitleServices, TheBonusIsDueOnlyOnAnotherServerDate) {
  const struct {
    const char *stored, *serverTime, *user;
    bool due;
  } cases[] = {
      {"2026-01-15 00:00:00", "2026-01-15 23:59:59", "me", false},
      {"2026-01-15 09:00:00", "2026-02-15 09:00:00", "me", true},
      {"the ides of March", "2026-01-15 09:00:00", "me", true},
      {"", "teatime", "me", false},
      {"", "2026-01-15 09:00:00", "", false},
  };
  Boot();
  driver.Run("suspend 200000");  // The device's date is no longer the server's.
  for (const auto& [stored, serverTime, user, due] : cases) {
    SaveData::LoginBonusGetDate = stored;
    // Cleared for each case, so that the 20 coins and the one video life can only come from the
    // login under test.
    SaveData::CoinCount = SaveData::VideoLifeCount = 0;
    server.Script("/UserData/Login", fmt::format(R"({{"eof":true,"serverDateTime":"{}","user":{{"generateId":"{}"}}}})",
                                                 serverTime, user));
    Load("Title");
    FinishRequests();
    EXPECT_EQ(SaveData::CoinCount.Get(), due ? 20 : 0) << stored << " -> " << serverTime;
    EXPECT_EQ(SaveData::VideoLifeCount.Get(), due ? 1 : 0);
    // A payment stores the server's own text as the new date, and a login that pays nothing leaves
    // the old text as it was, even where it is no date.
    EXPECT_EQ(SaveData::LoginBonusGetDate.Get(), due ? serverTime : stored);
  }
}

// The save says that the bonus of the 14th was taken but its dialog not seen. With
// ContinuousLoginSub at 2 a day's bonus is 30, so a total of 30 means that today's was paid once
// and the older one was not paid again.
TEST_F(TitleServices, AReceiptLeftUnseenGivesWayToTodaysAndNoBonusIsPaidTwice) {
  SaveData::LoginBonusGetDate = "2026-01-14 09:00:00";
  SaveData::ContinuousLoginSub = 2;
  SaveData::LoginBonusUnseen = 1;
  driver.Run("boot\n until shown loginBonusDialog\n wait 1.5\n expect-text ×30");
  EXPECT_EQ(SaveData::CoinCount.Get(), 30);
  EXPECT_EQ(SaveData::LoginBonusUnseen.Get(), 0);
  // A second visit on the same server date must neither open the dialog nor add coins.
  Load("Title");
  driver.Wait(2);
  EXPECT_FALSE(FindVisible("loginBonusDialog")) << "seen already";
  EXPECT_EQ(SaveData::CoinCount.Get(), 30);
}

// The first video is closed early and leaves the total at 30. The second runs until its reward
// dialog shows, and only then is the bonus of 30 added once more to make 60.
TEST_F(TitleServices, OnlyAVideoWatchedToItsEndDoublesTheBonus) {
  SaveData::LoginBonusGetDate = "";
  SaveData::ContinuousLoginSub = 2;
  driver.Run(R"(boot
      wait 4
      tap VideoShow
      tap CloseVideo
      wait 1
      expect CoinCountSave 30
      tap VideoShow
      until shown rewardGetDialog
      until hidden loginBonusDialog
      expect CoinCountSave 60)");
  FinishRequests();
  EXPECT_EQ(server.Requests("/GameHistory/InsertVideo").at(0)["type_id"], "2");
}

TEST_F(TitleServices, TheBonusVideoCannotBeTappedBeforeTheAdListIsIn) {
  SaveData::LoginBonusGetDate = "";
  server.Hold("/Ad/GetAdList");
  driver.Run("boot\n until shown VideoShow\n wait 0.5");
  // While the ad list is held the button is in view but does not respond. The hold has to be set
  // before the boot, or the list could already be in when this is checked.
  EXPECT_FALSE(FindVisible("VideoShow")->Get<Button>().interactable);
  server.Restore("/Ad/GetAdList");
  driver.Run("tap VideoShow\n until shown HouseVideo");
}

// Three replies are held, the title's nodes are destroyed, and only then are the replies let
// through. Their handlers must notice that the scene is gone, log it, and leave the save alone.
TEST_F(TitleServices, RepliesThatOutliveTheTitleTouchNothing) {
  // Static because the listener is not taken off at the end of this test, so it must not write to
  // a string that has gone out of scope.
  static std::string log;
  Log::Listen([](Log::Level, std::string_view entry) { log.append(entry).append("\n"); });
  SaveData::LoginBonusGetDate = "";
  server.SetContent("incentiveList", R"([{"id": 1, "spot": 1, "active": true, "firstView": 0, "interval": -1,
                                          "incentiveType": 0, "incentiveVolume": 0}])");
  const auto paths = {"/UserData/Login", "/Present/LoadPresentList", "/Incentive/GetIncentiveList"};
  for (const char* path : paths) server.Hold(path);
  driver.Boot();
  Scenes::Root().DestroyChildren();
  // Runs a frame between the destruction and the replies, so that the handlers meet a scene that
  // is really gone.
  driver.Frame();
  for (const char* path : paths) server.Restore(path);
  FinishRequests();
  EXPECT_EQ(SaveData::CoinCount.Get(), 0);
  EXPECT_EQ(Faults::Count(), 0);
  EXPECT_THAT(log, testing::HasSubstr("途中で遷移した"));

  // The dropped replies must not count as handled. On a new visit the bonus is still due, and so
  // is the offer, which may be shown once only.
  Load("Title");
  driver.Run("until shown loginBonusDialog\n tap CloseLoginBonusDialog\n until shown incentiveDialog");
}

TEST_F(TitleServices, NoPresentIsListedOrCreditedTwice) {
  server.SetContent("presentList", R"([{"id": 1, "itemId": 1, "count": 100}, {"id": 2, "itemId": 3, "count": 5},
                                       {"id": 3, "itemId": 1, "count": -40}, {"id": 4, "itemId": 0, "count": 5}])");
  // Holding the first load while the tabs are switched leaves more than one request for the list
  // open. When they are all answered, present 1 must still have a single button.
  server.Hold("/Present/LoadPresentList");
  driver.Run("boot\n tap ClickOpenButton\n tap GetHistory\n tap GetList");
  server.Restore("/Present/LoadPresentList");
  FinishRequests();

  // The coins are paid at the tap, before the server confirms. A failed receipt must therefore
  // neither take them back nor offer the present again.
  server.Script("/Present/GetPresent", "", 500);
  driver.Run("tap GetGift\n expect CoinCountSave 100\n until hidden GetGift within 0");
  FinishRequests();

  server.Restore("/Present/GetPresent");
  // The reload is what makes the game report the lost receipt a second time. No button may come
  // back for it, although the server has not confirmed the first report.
  driver.Run("tap GetHistory\n tap GetList");
  FinishRequests();
  driver.Run("until hidden GetGift within 0");
  FinishRequests();
  EXPECT_EQ(server.Requests("/Present/GetPresent").size(), 2U) << "the lost receipt is reported again";
}

// Presents 1 and 5000 pay 7 and 50 coins, and the 4998 between them pay 1 point each. Coins and
// points thus tell an end of the list from its middle.
TEST_F(TitleServices, ALongListIsListedWholeAndItsLastPresentIsReachedAndPaidOnce) {
  std::string presents = R"({"id": 1, "itemId": 1, "count": 7})";
  for (int id = 2; id < 5000; ++id) presents += fmt::format(R"(,{{"id":{},"itemId":2,"count":1}})", id);
  presents += R"(,{"id": 5000, "itemId": 1, "count": 50, "description": "The last"})";
  const std::string reply = R"({"eof": true, "presentList": [)" + presents + "]}";
  // The rows are written without spaces to keep the reply small: about 164,000 characters against
  // the 262,144 allowed here. A longer list or longer rows can break this limit.
  ASSERT_LT(reply.size(), 256U << 10);
  server.Script("/Present/LoadPresentList", reply);
  driver.Run("boot\n tap ClickOpenButton");
  FinishRequests();
  EXPECT_EQ(Listed(), 5000U);
  EXPECT_LE(Scenes::Root().FindAllBelow<GiftIndex>().size(), 5U) << "only the rows in sight are built";
  driver.Run("tap GetGift:0\n expect CoinCountSave 7");
  FinishRequests();
  EXPECT_EQ(Listed(), 4999U);

  // The list's bar, dragged to its foot, brings the last present into sight, and a finger drags it back and forth.
  const auto toTheEnd = [&] { driver.Run("drag Thumb 0 -500\n wait 1"); };
  toTheEnd();
  driver.Run("expect-text The last\n drag List 0 -150\n wait 2");
  EXPECT_FALSE(IsTextVisible("The last"));
  driver.Run("drag List 0 300\n wait 2\n expect-text The last");
  ASSERT_FALSE(RowsInSight().empty());
  EXPECT_EQ(RowsInSight().back()->textLabel->GetText(), "The last");
  // Each row in sight has a button here, so the last button's index is the row count less one. The
  // total becomes 7 + 50 = 57.
  driver.Run(fmt::format("tap GetGift:{}\n expect CoinCountSave 57", RowsInSight().size() - 1));
  EXPECT_FALSE(IsTextVisible("The last"));
  FinishRequests();

  // The scripted reply still lists all 5000 presents after each reload, including those already
  // paid, so it is the game itself that has to leave them out.
  for (int reload = 0; reload < 2; ++reload) {
    driver.Run("tap GetHistory\n tap GetList");
    FinishRequests();
    // The top button now belongs to the first unpaid present: number 2 after the first reload and
    // number 3 after the second, each worth 1 point.
    driver.Run("expect CoinCountSave 57\n tap GetGift:0\n expect PointCountSave " + std::to_string(reload + 1));
    toTheEnd();
    EXPECT_FALSE(IsTextVisible("The last")) << "a present that was paid is not listed again";
  }
  FinishRequests();
  EXPECT_EQ(SaveData::CoinCount.Get(), 57);
  // A multiset, because the check is how often each id was reported and not just whether it was.
  std::multiset<std::string> reported;
  for (const Request& request : server.Requests("/Present/GetPresent")) reported.insert(request["presentId"]);
  // Presents 1 and 5000 are reported when tapped and again after both reloads, which makes 3.
  // Present 2 is tapped after the first reload and repeated after the second, which makes 2.
  // Present 3 is tapped after the second, which makes 1.
  EXPECT_EQ(reported.count("1"), 3U) << "reported again while the server still lists it, and never paid again";
  EXPECT_EQ(reported.count("5000"), 3U);
  EXPECT_EQ(reported.count("2"), 2U);
  EXPECT_EQ(reported.count("3"), 1U);
}

// Two refusals are told apart. A missing count, 2.5 and -4 make the contents unreadable, while
// items 3, 4 and 9 with a proper count are readable but not usable.
TEST_F(TitleServices, APresentOfAnItemThatThisVersionDoesNotGrantSaysSoAndOneThatCannotBeReadSaysThat) {
  server.SetContent("presentList", R"([{"id": 3, "itemId": 1, "description": "1"},
                                       {"id": 4, "itemId": 2, "count": 2.5, "description": "2"},
                                       {"id": 1, "itemId": 3, "count": 5, "description": "3"},
                                       {"id": 2, "itemId": 4, "count": 1, "description": "4"},
                                       {"id": 6, "itemId": 1, "count": -4, "description": "5"},
                                       {"id": 5, "itemId": 9, "count": 1, "description": "6"}])");
  driver.Run("boot\n tap ClickOpenButton");
  FinishRequests();
  // The list holds four rows in sight: the rest are read at its end, in rows that showed others before.
  const std::map<std::string, int> items = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 1}, {"6", 9}};
  std::map<std::string, std::string> saidBy;
  for (const bool atTheEnd : {false, true}) {
    if (atTheEnd) driver.Run("drag Thumb 0 -500\n wait 1");
    // Some rows are seen in both passes. They write the same entry of `saidBy` again, so the count
    // of 6 below still proves that each present was seen.
    for (const GiftIndex* row : RowsInSight()) {
      const std::string present = row->textLabel->GetText();
      EXPECT_FALSE(row->getButton->IsActiveSelf());
      EXPECT_TRUE(row->refusedLabel->IsActiveSelf());
      const int item = items.at(present);
      // Items 1 and 2 have sprites of their own at index `item - 1`, and other items share one.
      // Checking this at the end of the list also catches a reused row that kept the picture of
      // its former present.
      EXPECT_EQ(row->icon->sprite, item <= 2 ? row->presentSpriteList[item - 1] : row->otherSprite) << present;
      saidBy[present] = row->refusalLabel->GetText();
    }
  }
  EXPECT_EQ(saidBy.size(), 6U);
  std::vector<std::string> said;
  for (const auto& [present, words] : saidBy) said.push_back(words);
  const std::string unusable = "Cannot be used in this version", unreadable = "Its contents could not be read";
  // The map is ordered by its key, so the words come out in the order of the descriptions "1" to
  // "6".
  EXPECT_EQ(said, (std::vector{unreadable, unreadable, unusable, unusable, unreadable, unusable}));
  EXPECT_TRUE(IsTextVisible(unusable));
}

TEST_F(TitleServices, AReceivedPresentLeavesTheListAndTheReceivedTabSaysWhen) {
  server.SetContent("presentList", R"([
      {"id": 1, "itemId": 1, "count": 100, "description": "First", "start": "2026-01-10 08:00:00"},
      {"id": 2, "itemId": 2, "count": 5, "description": "Second", "start": "2026-01-11 08:00:00"}])");
  // With the receipt held, whatever changes after the tap is done by the game without the server's
  // word.
  server.Hold("/Present/GetPresent");
  driver.Run("boot\n tap ClickOpenButton\n expect-text 2026-01-10 08:00:00\n tap GetGift:0\n expect CoinCountSave 100");
  EXPECT_FALSE(IsTextVisible("First"));
  EXPECT_EQ(Listed(), 1U) << "off the list at once, while the server has yet to confirm";
  ASSERT_EQ(RowsInSight().size(), 1U);
  EXPECT_EQ(RowsInSight()[0]->textLabel->GetText(), "Second") << "the row below moves up";
  server.Restore("/Present/GetPresent");
  FinishRequests();
  EXPECT_EQ(Listed(), 1U);

  server.Hold("/Present/GetPresent");
  // Collecting the last present must show the message for an empty box at once, again before the
  // receipt is confirmed.
  driver.Run("expect-text 2026-01-11 08:00:00\n tap GetGift\n expect-text No presents are waiting");
  server.Restore("/Present/GetPresent");
  FinishRequests();
  driver.Run("tap GetHistory");
  FinishRequests();
  driver.Run("expect-text Second\n expect-text 2026-01-15 09:00:00");
  // Both presents started at 08:00:00, so that text would show if the tab used the start time and
  // not the 09:00:00 of the receipt.
  EXPECT_FALSE(IsTextVisible("08:00:00")) << "the server gives the time of the receipt";
}

// The largest amount that is paid is 9,999,999. An amount of 0, a negative one, and 10,000,000 or
// more get no button, and a balance that would pass the largest int stops there.
TEST_F(TitleServices, NoPresentOrOfferPaysAnAmountBeyondAnyRealGrant) {
  constexpr int kMost = std::numeric_limits<int>::max();
  SaveData::CoinCount = kMost - 5;
  server.SetContent(
      "incentiveList",
      R"([{"id": 1, "spot": 1, "active": true, "firstView": 0, "interval": 0, "url": "https://example.com/",
                                          "incentiveType": 2, "incentiveVolume": 2147483647}])");
  // Those that can be paid come first, so that their buttons are in sight.
  std::string presents;
  for (const int amount : {1, 9'999'999, 0, -1, 10'000'000, kMost}) {
    for (const int item : {1, 2}) {
      presents += fmt::format(R"({}{{"id": {}, "itemId": {}, "count": {}}})", presents.empty() ? "[" : ", ",
                              std::ranges::count(presents, '{') + 1, item, amount);
    }
  }
  server.SetContent("presentList", presents + "]");

  driver.Run("boot\n until shown incentiveDialog\n wait 0.5");
  // The offer itself is shown, but without its impossible amount, and accepting it must not change
  // the balances checked at the end.
  EXPECT_FALSE(IsTextVisible("2147483647"));
  driver.Run("tap Yes\n until hidden incentiveDialog\n tap ClickOpenButton");
  FinishRequests();
  // Four taps for four payable presents: amounts 1 and 9,999,999, each as item 1 and as item 2.
  // The check for a hidden button afterwards shows that the other eight cannot be collected.
  for (int tap = 0; tap < 4; ++tap) driver.Run("tap GetGift");
  FinishRequests();
  driver.Run("until hidden GetGift within 0");
  // Starting 5 below the limit, 1 + 9,999,999 coins would overflow, so the count is held at the
  // limit. The points started lower and show the full sum of 10,000,000.
  EXPECT_EQ(SaveData::CoinCount.Get(), kMost);
  EXPECT_EQ(SaveData::PointCount.Get(), 10'000'000);
  EXPECT_EQ(server.Requests("/Present/GetPresent").size(), 4U);
}

// The fractions 5.5 and 7.5 and the count 1e10, which is too large for an int, are refused. A
// count of 3.0 is written as a decimal but is whole, so it pays 3.
TEST_F(TitleServices, APresentOrOfferWithANumberThatIsNotAWholeOneThatFitsPaysNothingAndTheOthersStand) {
  server.SetContent(
      "incentiveList",
      R"([{"id": 1, "spot": 1, "active": true, "firstView": 0, "interval": 0, "url": "https://example.com/",
                                          "incentiveType": 1, "incentiveVolume": 5.5}])");
  server.SetContent("presentList", R"([{"id": 1, "itemId": 1, "count": 5.5}, {"id": 2, "itemId": 2, "count": 1e10},
                                       {"id": 7.5, "itemId": 1, "count": 5}, {"id": 7, "itemId": 1, "count": 7},
                                       {"id": 8, "itemId": 2, "count": 3.0}])");
  driver.Run("boot\n wait 2");
  EXPECT_FALSE(FindVisible("incentiveDialog")) << "an offer with a fraction is not shown";

  const auto receipts = [&] {
    std::multiset<std::string> ids;
    for (const Request& request : server.Requests("/Present/GetPresent")) ids.insert(request["presentId"]);
    return ids;
  };
  // The second visit finds only the three refused rows. Coins, points and receipts must be the
  // same as after the first, so nothing is paid or reported again.
  for (int visit = 0; visit < 2; ++visit) {
    driver.Run("tap ClickOpenButton");
    FinishRequests();
    EXPECT_EQ(Listed(), visit == 0 ? 5U : 3U) << "the refused rows are listed";
    EXPECT_EQ(
        std::ranges::count_if(RowsInSight(), [](const GiftIndex* row) { return row->refusedLabel->IsActiveSelf(); }), 3)
        << "each refused row says that it cannot be collected";
    // Stops as soon as no button is left, since a refused row has none to tap. The bound of 5 is
    // the number of presents sent.
    for (int tap = 0; tap < 5 && FindVisible("GetGift"); ++tap) driver.Run("tap GetGift");
    FinishRequests();
    driver.Run("tap ClosePresentDialog");
    EXPECT_EQ(SaveData::CoinCount.Get(), 7);
    EXPECT_EQ(SaveData::PointCount.Get(), 3);
    EXPECT_EQ(receipts(), (std::multiset<std::string>{"7", "8"}));
  }
  EXPECT_EQ(Faults::Count(), 0);
}

// Scripted, since the server's own content file cannot hold such numbers.
TEST_F(TitleServices, ANumberBeyondADoubleOrOneLeftOutRefusesOnlyItsOwnRow) {
  // The first offer's amount is too large for a double, so that offer alone is passed over. The
  // second has such a number only in `rank`, which must not stop it from being shown and paying
  // its 9 coins.
  server.Script("/Incentive/GetIncentiveList", R"({"eof": true, "incentiveList": [
      {"id": 2, "spot": 1, "active": true, "firstView": 0, "interval": 0, "incentiveType": 1,
       "incentiveVolume": 1e400, "title": "Broken news", "url": "https://example.com/"},
      {"id": 1, "spot": 1, "active": true, "firstView": 0, "interval": 0, "incentiveType": 1, "incentiveVolume": 9,
       "title": "Good news", "url": "https://example.com/", "start": "2026-01-01 00:00:00", "rank": 1e999}]})");
  driver.Run("boot\n until shown incentiveDialog\n wait 0.5\n expect-text Good news\n tap Yes");
  driver.Run("until hidden incentiveDialog\n expect CoinCountSave 9\n tap ClickOpenButton");
  FinishRequests();

  // Each pair names a member of the first present and the raw JSON put in its place, where a null
  // pointer leaves the member out. The long number with e300 looks different from 1e400 but is
  // beyond a double as well.
  const std::pair<const char*, const char*> oddMembers[] = {
      {"count", "1e400"}, {"count", "-1e400"}, {"count", "1e309"}, {"count", "1000000000000000000000e300"},
      {"id", "1e400"},    {"itemId", "1e400"}, {"count", "null"},  {"count", nullptr},
      {"id", nullptr}};
  int paid = 0;
  for (const auto& [member, odd] : oddMembers) {
    SCOPED_TRACE(fmt::format("{}: {}", member, odd ? odd : "left out"));
    // Gives each round three new ids: 1 to 3, then 4 to 6. Ids from an earlier round would count
    // as paid already, and the good presents would not be listed.
    const int first = 3 * paid + 1;
    // Sound but for the odd member, this row would pay 5 coins. The good rows pay 30 coins and 4
    // points, so a wrong payment shows in the totals.
    std::map<std::string, std::string> row = {{"id", std::to_string(first)}, {"itemId", "1"}, {"count", "5"}};
    if (odd) {
      row[member] = odd;
    } else {
      row.erase(member);
    }
    std::string oddRow;
    for (const auto& [key, number] : row)
      oddRow += fmt::format(R"({}"{}": {})", oddRow.empty() ? "{" : ", ", key, number);
    // The third present has the text "1e400" as its description. Inside quotes it is no number and
    // must not get the row refused.
    server.Script("/Present/LoadPresentList",
                  fmt::format(R"({{"eof": true, "presentList": [{}}}, {{"id": {}, "itemId": 1, "count": 30}},
                                  {{"id": {}, "itemId": 2, "count": 4, "description": "1e400"}}]}})",
                              oddRow, first + 1, first + 2));
    driver.Run("tap GetHistory\n tap GetList");
    FinishRequests();
    const auto rows = RowsInSight();
    ASSERT_EQ(rows.size(), 3U) << "the good presents stand beside the broken one";
    EXPECT_EQ(std::ranges::count_if(rows, [](const GiftIndex* row) { return row->refusedLabel->IsActiveSelf(); }), 1);
    driver.Run(
        "expect-text Its contents could not be read\n tap GetGift\n tap GetGift\n until hidden GetGift within 0");
    FinishRequests();
    ++paid;
    // The 9 coins come from the offer accepted at the start, and each round adds the 30 of its one
    // good coin present.
    EXPECT_EQ(SaveData::CoinCount.Get(), 9 + 30 * paid);
    EXPECT_EQ(SaveData::PointCount.Get(), 4 * paid);
    EXPECT_EQ(server.Requests("/Present/GetPresent").size(), 2U * paid) << "only the good two are reported";
  }

  // The day's bonus, beside numbers that nothing reads.
  SaveData::LoginBonusGetDate = "";
  server.Script("/UserData/Login", R"({"eof": true, "serverDateTime": "2026-01-15 09:00:00", "streak": -1e999,
                                       "user": {"generateId": "me", "rank": 1e400}})");
  // Read just before the visit, so that the difference of 20 is the day's bonus and nothing from
  // the rounds above.
  const int before = SaveData::CoinCount;
  Load("Title");
  FinishRequests();
  EXPECT_EQ(SaveData::CoinCount.Get(), before + 20);
  EXPECT_EQ(SaveData::LoginBonusGetDate.Get(), "2026-01-15 09:00:00");
  EXPECT_EQ(Faults::Count(), 0);
}

TEST_F(TitleServices, AnOfferWithoutItsIntervalAndFirstViewShowsAsOneWithBothAt0) {
  server.SetContent("incentiveList", R"([{"id": 4, "spot": 1, "active": true, "incentiveType": 1,
                                          "incentiveVolume": 9, "title": "Good news", "url": "https://example.com/"}])");
  driver.Run("boot\n until shown incentiveDialog\n wait 0.5\n expect-text Good news\n tap Yes");
  driver.Run("until hidden incentiveDialog\n expect CoinCountSave 9");
}

// A body that is not JSON, an error status, a list of the wrong type and a reply with an error
// member all give the same message. Only a server that cannot be reached gets its own.
TEST_F(TitleServices, ThePresentBoxSaysWhyItCannotLoadAndTriesAgainWhenOpened) {
  const struct {
    std::string reply;
    int status;
    bool offline;
    const char* shown;
  } cases[] = {
      {"<html>", 200, false, "The server's reply could not be read."},
      {"", 503, false, "The server's reply could not be read."},
      {R"({"eof":true,"presentList":7})", 200, false, "The server's reply could not be read."},
      {R"({"eof":true,"error":"maintenance"})", 200, false, "The server's reply could not be read."},
      {"", 200, true, "The server cannot be reached."},
  };
  // Makes the load during the boot fail, so that the first case too starts from a failed load.
  // Otherwise opening the box would have no reason to ask again.
  server.Script("/Present/LoadPresentList", "<html>");
  Boot();
  for (const auto& [reply, status, offline, shown] : cases) {
    SCOPED_TRACE(reply);
    server.Script("/Present/LoadPresentList", reply, status);
    // Set in each case and not just in the offline one, because the switch belongs to Http as a
    // whole and keeps its value. The line after the loop turns it off for the same reason.
    Http::SetOffline(offline);
    driver.Run("tap ClickOpenButton");  // The last load failed, so opening the box loads again.
    FinishRequests();
    driver.Run(fmt::format("expect-text {}\n tap ClosePresentDialog", shown));
  }
  Http::SetOffline(false);
  server.Restore("/Present/LoadPresentList");
  driver.Run("tap ClickOpenButton\n until shown GetGift");
}

// Tapping Yes must still close the dialog, but a file link is not opened, and an amount of -5
// leaves the 10 coins as they are.
TEST_F(TitleServices, AnOfferOpensNoLocalFileAndTakesNothingAway) {
  SaveData::CoinCount = 10;
  server.SetContent("incentiveList",
                    R"([{"id": 1, "spot": 1, "active": true, "firstView": 0, "interval": 0, "url": "file:///etc/passwd",
                                          "incentiveType": 1, "incentiveVolume": -5}])");
  driver.Run("boot\n tap Yes\n until hidden incentiveDialog\n expect CoinCountSave 10");
  EXPECT_TRUE(driver.openedLinks.empty());
}

TEST_F(TitleServices, ARefusedDeletionKeepsEverything) {
  // The body is well formed and says no only through its `error` member, so the game has to read
  // the reply before it clears anything.
  server.Script("/User/RequestDeleteAccount", R"({"eof":true,"error":"no"})");
  driver.Run(R"(boot
      tap OpenSettingDialog
      tap OpenConfirmDialog
      tap OnClickDeleteButton
      until shown errorDialog
      expect AccountDeletionManager.IsRequested 0
      expect QL.User.GenerateId.Key me
      back
      until hidden errorDialog)");
}

// An address with nothing before the @ brings up the message and opens no mail, which is why just
// one link is expected at the end. `Option:2` is the choice that puts 【Other】 in the subject.
TEST_F(TitleServices, TheContactFormDraftsAMailOnceItHasAnAddress) {
  driver.Run(R"(boot
      tap OpenSettingDialog
      tap OpenContactDialog
      type gmailInputField @example.com
      tap OpenMailer
      expect-text Please enter the Gmail.
      tap ChangeDropDown
      tap Option:2
      type gmailInputField a&bcc=b@example.com
      tap OpenMailer)");
  ASSERT_EQ(driver.openedLinks.size(), 1U);
  // The one bare & parts the subject from the body. The & typed into the address has to be
  // escaped, or the mail program would take `bcc=` as a field of its own.
  EXPECT_EQ(std::ranges::count(driver.openedLinks[0], '&'), 1);
  // Unescaped for reading only after the count above, since unescaping brings the typed & back.
  EXPECT_THAT(Uri::Unescape(driver.openedLinks[0]),
              testing::StartsWith("mailto:support@example.com?subject=Brimtide 【Other】&body=Please type anything you "
                                  "want to .\n・\n\n--------- The followings are as it below ---------\n\n"
                                  "Gmail    : a&bcc=b@gmail.com\nUserID   : me\nVer      : " +
                                  Device::AppVersion()));
}

/// A dialog that the title opens on its own, and what tells whether it still counts as unseen.
struct Turn {
  // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
  // digits or underscores.
  const char* name;
  const char* dialog;
  /// Makes the dialog due for a returning player, before the game boots.
  void (*prepare)(TestServer& server);
  /// A stored value that the dialog's sight changes, or should leave alone; -1 where none is stored.
  int (*seen)();
  // What `seen` returns after the player has left before the dialog came, and again after the
  // dialog was shown.
  int unseenValue, seenValue;
};

// For dialogs that have no stored value to compare. Their table rows give -1 twice, so the checks
// on `seen` pass and the test rests on what is visible.
constexpr auto kNothingStored = [] { return -1; };

class LeavingTheTitle : public TitleServices, public testing::WithParamInterface<Turn> {};

const Turn kTurns[] = {
    {"UpdatePrompt", "updateDialog",
     [](TestServer& server) {
       // Version 99.0 stands for one newer than the game that is running, which is what makes the
       // prompt due.
       server.SetContent("generalList", R"([{"id": 1, "int1": 1, "string1": "99.0", "string3": "Please update"}])");
     },
     kNothingStored, -1, -1},
    {"WhatIsNew", "updateContentsDialog",
     [](TestServer& server) {
       // Uses the running game's own version, so the news stays due when that version changes.
       server.SetContent("generalList", fmt::format(R"([{{"id": 12, "int1": 1, "string1": "{}", "string3": "New"}}])",
                                                    Device::AppVersion()));
     },
     [] { return SaveData::UpdateContentsVer.Get() == Device::AppVersion() ? 1 : 0; }, 0, 1},
    {"LoginBonus", "loginBonusDialog", [](TestServer&) { SaveData::LoginBonusGetDate = ""; },
     [] { return SaveData::LoginBonusUnseen.Get(); }, 1, 0},
    {"Ladder", "worldTourMoveDialog", [](TestServer&) { SaveData::WorldTourMove = 1; },
     [] { return SaveData::WorldTourMove.Get(); }, 1, 0},
    {"OnceOnlyOffer", "incentiveDialog",
     [](TestServer& server) {
       server.SetContent("incentiveList", R"([{"id": 1, "spot": 1, "active": true, "firstView": 0, "interval": -1,
                                               "incentiveType": 0, "incentiveVolume": 0, "title": "News",
                                               "url": "https://example.com/news"}])");
     },
     kNothingStored, -1, -1},
    {"Review", "rateDialog",
     [](TestServer&) {
       // The first visit raises the count from 4 to 5 whether or not the dialog comes. The second
       // must leave it at 5, so both expected values are the same.
       SaveData::AppRateFlg = 0;
       SaveData::TitleAppRateCount = 4;
     },
     [] { return SaveData::TitleAppRateCount.Get(); }, 5, 5},
};

}  // namespace

TEST_P(LeavingTheTitle, ADialogLeftUnseenShowsNothingDuringTheFadeAndComesAtTheNextVisit) {
  const Turn& turn = GetParam();
  SaveData::FirstStageSelect = 1;
  turn.prepare(server);
  int coveredPictures = 0;
  // Looks on every step, because a dialog that shows for a few frames of a fade would be gone
  // again by the time a script checks.
  driver.stepped.Add([&] {
    if (!SceneChange::IsInView() && FindVisible(turn.dialog)) ++coveredPictures;
  });

  // The player leaves while the title's first dialog still waits for its replies to settle.
  driver.Run("boot\n wait 0.45\n tap StageSelectButton\n until scene StageSelect\n wait 1");
  // For the login bonus, 1 means that it was paid but its dialog is still owed. A dialog marked as
  // seen here would not come back at the next visit.
  EXPECT_EQ(turn.seen(), turn.unseenValue) << "counted as shown while the player was away";
  // Read after the first visit, when the login may already have paid, so the comparison at the end
  // covers the second visit alone.
  const int coins = SaveData::CoinCount;

  // The script waits for the dialog by name, so the test also fails if the title never brings it
  // back. The last second gives it time to record that it was seen.
  driver.Run(fmt::format("tap TitleButton\n until scene Title\n until shown {}\n wait 1", turn.dialog));
  EXPECT_EQ(coveredPictures, 0) << "the dialog showed during a fade";
  EXPECT_EQ(turn.seen(), turn.seenValue);
  EXPECT_EQ(SaveData::CoinCount.Get(), coins) << "a bonus paid twice";
}

INSTANTIATE_TEST_SUITE_P(TitleTurns, LeavingTheTitle, testing::ValuesIn(kTurns),
                         [](const auto& test) { return std::string(test.param.name); });
