/*
 * Plays a save transfer from end to end with two game processes that share one test server.
 * Scripts drive each device through DriverProcess, and the checks read its save.db from the
 * profile folder afterwards. SetUp registers Ann's save under rally7 and gives Bob progress of his
 * own, so the stored values tell whose save a device holds. One test follows a finished transfer
 * through a change of id and password; the other kills the receiving game while a request is held.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>

#include "engine/store/store_file.h"
#include "server/api.h"
#include "support/driver_process.h"
#include "support/test_server.h"

namespace {

/// A player who is asked nothing on the title.
constexpr char kSettled[] = R"(set TutorialPlaySave int 1
    set AppRateFlgSave int 1
    set LoginBonusGetDateSave text 2026-01-15 01:00:00
)";
constexpr char kOpenMenu[] = "boot\n tap OpenSettingDialog\n tap OpenTransferDialog\n";

std::string Receiving(std::string_view id, std::string_view password) {
  return fmt::format("{} tap OpenReceptionDialog\n type idInput {}\n type passInput {}\n tap InputChack\n", kOpenMenu,
                     id, password);
}

Store::Values Saved(const DriverProcess& device) { return StoreFile(device.ProfileFolder() / "save.db").ReadAll(); }

/// Whose save a device holds, and the transfer entry that it answers for.
std::vector<Store::Value> Progress(const DriverProcess& device) {
  // Lookups go to a local copy, so a key that the device lacks reads as an empty value and nothing
  // on disk changes.
  Store::Values saved = Saved(device);
  return {saved["QL.User.GenerateId.Key"], saved["UserNameSave"],     saved["CoinCountSave"],
          saved["MaxClearStageSave"],      saved["StageClearSave37"], saved["ContinuousLoginSave"],
          saved["QL.Takeover.Name"]};
}

/// Two devices: Ann's has registered its save, and Bob's has progress of its own.
class TransferJourney : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ann.Run(fmt::format(R"({} set UserNameSave text Ann
        set CoinCountSave int 240
        set PointCountSave int 90
        set MaxClearStageSave int 37
        set StageClearSave37 int 1
        set ContinuousLoginSave int 4
        {} tap SelectDialog
        type idInput rally7
        type passInput topspin
        tap SaveDataSendButton
        tap CloseCompleteDialog
        expect-text Change)",
                                    kSettled, kOpenMenu)));
    ASSERT_TRUE(
        bob.Run(fmt::format("{} set CoinCountSave int 5\n set PointCountSave int 8\n boot\n wait 5", kSettled)));
  }

  TestServer server;
  DriverProcess ann{server.Url()}, bob{server.Url()};
};

TEST_F(TransferJourney, ASaveMovesAndTheOldDeviceStartsAfresh) {
  ASSERT_TRUE(ann.Run("set CoinCountSave int 300\n boot\n wait 5"));  // The title uploads what was earned since.
  const auto anns = Progress(ann);

  ASSERT_TRUE(bob.Run(Receiving("rally7", "topspin") + "until shown completeDialog"));
  EXPECT_EQ(Progress(bob), anns);
  // The record has no member for points, so Bob's 8 must go with his old save and not mix into
  // Ann's.
  EXPECT_FALSE(Saved(bob).contains("PointCountSave"));

  ASSERT_TRUE(ann.Run(
      "boot\n until shown tutorialDialog\n wait 5\n expect MaxClearStageSave null\n expect QL.Takeover.Uid null"));
  EXPECT_NE(Progress(ann).front(), anns.front());
  // One registration each for Ann and Bob, and a third for Ann's device after its wipe.
  EXPECT_EQ(server.Requests("/User/Register").size(), 3U);

  ASSERT_TRUE(bob.Run(fmt::format(R"({} tap SelectDialog
      tap OpenIdDialog
      type idInput smash8
      type passInput topspin
      tap UpdateNameButton
      tap CloseCompleteDialog
      expect-text smash8
      tap SelectDialog
      tap OpenPassDialog
      type passInput topspin
      type newPassInput sidespin
      tap UpdatePassButton
      tap CloseCompleteDialog)",
                                  kOpenMenu)));
  // The wipe also took the answers that keep the title quiet, so they are set again before this
  // boot. The old password must fail.
  ASSERT_TRUE(ann.Run(kSettled + Receiving("smash8", "topspin") + "until shown failureDialog"));
  // Stage 37 is the last one cleared, so the title offers 38.
  ASSERT_TRUE(ann.Run(Receiving("smash8", "sidespin") + "tap Restart\n until scene Title\n expect-text 38 / 1000"));

  const auto noPassword = testing::Not(testing::ContainsRegex("topspin|sidespin"));
  for (const DriverProcess* device : {&ann, &bob}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(device->ProfileFolder())) {
      if (!file.is_regular_file()) continue;
      std::string bytes(std::istreambuf_iterator<char>(std::ifstream(file.path()).rdbuf()), {});
      // Without the zero bytes, ASCII text stored as UTF-16 reads as plain letters and the search
      // finds it too.
      std::erase(bytes, '\0');
      EXPECT_THAT(bytes, noPassword) << file;
    }
  }
  Database& db = server.GetApi().db;
  for (const auto& table : db.Run("SELECT name FROM sqlite_master WHERE type = 'table'")) {
    EXPECT_THAT(db.Run(("SELECT * FROM " + table[0]).c_str()), testing::Each(testing::Each(noPassword))) << table[0];
  }
}

TEST_F(TransferJourney, AGameKilledAtAnyStepHoldsTheOldSaveOrTheWholeNewOne) {
  const auto killAt = [&](const std::string& path) {
    // An earlier round may have sent requests to this path, so only a count above the old one
    // proves that this game has reached the step.
    const std::size_t before = server.Requests(path).size();
    server.Hold(path);
    Process game = bob.Start(Receiving("rally7", "topspin") + "until shown completeDialog");
    ASSERT_TRUE(Eventually([&] { return server.Requests(path).size() > before; })) << game.Output();
    game.Signal(SIGKILL);
    // Death by signal 9 is reported as 128 + 9 = 137, so a game that ended by itself fails here.
    ASSERT_EQ(game.Wait(), 128 + SIGKILL);
    server.Restore(path);
  };

  const auto anns = Progress(ann), bobs = Progress(bob);
  // These three requests go out before the save is replaced, so a kill at each must leave Bob's
  // own progress and no transfer entry.
  for (const char* path :
       {"/Takeover/CheckName", "/Takeover/LoadFromNameAndPassword", "/Takeover/SaveBeforeTakeOver"}) {
    killAt(path);
    EXPECT_EQ(Progress(bob), bobs) << path;
    EXPECT_FALSE(Saved(bob).contains("QL.Takeover.Uid")) << path;
  }
  ASSERT_TRUE(ann.Run("boot\n wait 5"));
  EXPECT_EQ(Progress(ann), anns) << "a transfer that broke off takes nothing from the old device";

  // The new save is already on disk when this request goes out. The 500 refuses the report, so the
  // move has to be completed through Bob's next boot.
  server.Script("/TakeOverUser/InsertTakeOverUser", "", 500);
  killAt("/TakeOverUser/InsertTakeOverUser");
  EXPECT_EQ(Progress(bob), anns);
  ASSERT_TRUE(bob.Run("boot\n wait 5"));
  EXPECT_TRUE(ann.Run("boot\n until shown tutorialDialog")) << "the new device's first check completes the move";
}

}  // namespace
