/*
 * Runs the game's transfer dialogs and network clients inside the test process against a local
 * server. The Transfer fixture gives this device and the server saves that differ in id and coins,
 * then tests drive the screen by script while Script, Hold and Restore bend the server's replies.
 * They cover the order of a receive (check, fetch, back up, write, report), the wipe of a device
 * whose save has moved, and the approval that each button waits for. LockedOut adds a strict limit
 * on password guesses. FinishRequests must run before a test looks at what a request has changed.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "drive/driver.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "engine/store/profile.h"
#include "online/clients/user.h"
#include "online/transfer/used_takeover.h"
#include "online/transfer/user_save_data.h"
#include "server/api.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/text/language.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

using nlohmann::json;
using QL::Takeover;

namespace {

// Calling it with {} passes a null, which indexing turns into an object, so the result is
// {"eof":true}: a readable reply that says nothing else.
std::string Reply(json members) {
  members["eof"] = true;
  return members.dump();
}

/// This device is "me"; the server holds the save of another, under "rally7" and "topspin".
class Transfer : public testing::Test {
 protected:
  explicit Transfer(GuessLimits limits = {}) : server(std::move(limits)) {
    // With these three set the title asks nothing, so scripts can go straight to the menu.
    SaveData::TutorialPlay = 1;
    SaveData::AppRateFlg = 1;
    SaveData::LoginBonusGetDate = "2026-01-15 01:00:00";
    SaveData::GenerateId = "me";
    SaveData::CoinCount = 5;
    // Copying this device's record gives a complete one. Only the id and the coins differ, so 5 or
    // 240 coins tell which save is in place.
    other = json::parse(QL::UsedUserSaveData::CurrentJSON());
    other.update({{"GenerateId", "other"}, {"Coin", 240}});
  }

  static DriverOptions Against(const TestServer& server) {
    DriverOptions options;
    options.server = server.Url();
    return options;
  }

  // Calls the server's Api directly, past the game and its clients, so a test can change what the
  // server holds without the game noticing.
  json Ask(const std::string& operation, const Form& fields) {
    return server.GetApi().Answer({"POST", "/Takeover/" + operation, fields}, "").value();
  }

  // The stored data is that of the other device whichever user registers. If the name is refused
  // the reply has no takeover member, and at() throws.
  QL::TakeoverDto Register(const std::string& user, const std::string& id) {
    const json reply =
        Ask("InsertData", {{"generateId", user}, {"name", id}, {"password", "topspin"}, {"data", other.dump()}});
    return {reply.at("takeover").at("uid"), id, ""};
  }

  // The other save is registered before the boot, and the requests that the boot and the menu
  // start are finished, so that later steps meet a quiet game.
  void OpenMenu() {
    Register("other", "rally7");
    driver.Run("boot\n tap OpenSettingDialog\n tap OpenTransferDialog");
    FinishRequests();
  }

  // Returns once the button is pressed. The caller waits for completeDialog or failureDialog,
  // since the result depends on the replies.
  void Receive(const std::string& password = "topspin") {
    driver.Run("tap OpenReceptionDialog\n type idInput rally7\n type passInput " + password + "\n tap InputChack");
  }

  /// Lets the checks end.
  bool CanPress(const std::string& button) {
    driver.Wait(0.6);
    FinishRequests();
    FinishRequests();
    std::ostringstream answer;
    // The answer to "ui" is caught in a local stream. The driver must be pointed back at std::cout
    // before that stream goes out of scope.
    driver.answers = &answer;
    driver.Run("ui");
    driver.answers = &std::cout;
    const json controls = json::parse(answer.str())["controls"];
    return std::ranges::count(controls, json(button)) > 0;
  }

  // Members are built in this order, so the server has its address before the driver is given it.
  TestServer server;
  Driver driver{Against(server)};
  json other;
};

TEST_F(Transfer, EveryOperationSendsItsKeysInOrder) {
  const QL::TakeoverCustom& client = UsedTakeover::Instance();
  const QL::OnFailure failed = [] { ADD_FAILURE() << "the server refused"; };
  // Each expected line is the operation followed by its form keys as sent. Spelling and case
  // count: UpdatePassword sends Name, and SaveBeforeTakeOver sends generate_id where InsertData
  // sends generateId.
  const std::pair<Action, std::string> cases[] = {
      {[&] { client.InsertData("me", "mine", "pass", "{}", {}, failed); },
       "InsertData generateId name password data savedata_ver"},
      {[&] { client.LoadData({}, failed); }, "LoadFromUid uid"},
      {[&] { client.CheckName("mine", {}, failed); }, "CheckName name"},
      {[&] { client.CheckPassword("pass", {}, failed); }, "CheckPassword uid password"},
      {[&] { client.UpdateData("{}", {}, failed); }, "UpdateData uid name data savedata_ver"},
      {[&] { client.UpdateName("pass", "ours", {}, failed); }, "UpdateName uid name password newName"},
      {[&] { client.UpdatePassword("pass", "word", {}, failed); }, "UpdatePassword uid Name password newPassword"},
      {[&] { client.TransferData("me", "ours", "word", {}, failed); },
       "LoadFromNameAndPassword generateId name password savedata_ver"},
      {[&] { client.SaveBeforeTakeOver({}, failed); }, "SaveBeforeTakeOver generate_id data savedata_ver"},
  };
  for (const auto& [send, expected] : cases) {
    send();
    // The request has to be complete before back() is read, or the previous case's request would
    // be compared.
    FinishRequests();
    const Request request = server.Requests().back();
    std::string sent = request.path;
    for (const auto& field : request.fields) sent += " " + field.first;
    EXPECT_EQ(sent, "/Takeover/" + expected);
  }
  EXPECT_EQ(server.Requests().back()["savedata_ver"], "2");
}

TEST_F(Transfer, TheServerChangesNothingForAWrongPasswordOrATakenId) {
  Register("other", "rally7");
  const std::string uid = Register("me", "mine").uid;
  // A taken name is answered with exists, not with an error, so the game can ask for another id.
  EXPECT_EQ(
      Ask("InsertData", {{"generateId", "me"}, {"name", "rally7"}, {"password", "pass"}, {"data", "{}"}})["exists"],
      true);
  // The order matters: the fetch with "word" comes after the refused password change, so its
  // refusal also shows that the password was not replaced.
  const std::pair<std::string, Form> refused[] = {
      {"UpdateName", {{"uid", uid}, {"password", "wrong"}, {"newName", "ours"}}},
      {"UpdateName", {{"uid", uid}, {"password", "topspin"}, {"newName", "rally7"}}},
      {"UpdatePassword", {{"uid", uid}, {"password", "wrong"}, {"newPassword", "word"}}},
      {"LoadFromNameAndPassword", {{"name", "mine"}, {"password", "word"}}},
      {"UpdateData", {{"uid", "never seen"}, {"name", "mine"}, {"data", "{}"}}},
  };
  for (const auto& [operation, fields] : refused) {
    const json reply = Ask(operation, fields);
    EXPECT_NE(reply["error"], "") << operation;
    EXPECT_FALSE(reply.contains("takeover") || reply.contains("isUid")) << operation;
  }
  // The name and data are as registered, and the reply holds no password.
  EXPECT_EQ(Ask("LoadFromUid", {{"uid", uid}})["takeover"],
            json({{"uid", uid}, {"name", "mine"}, {"data", other.dump()}}));
}

TEST_F(Transfer, ASaveThatCannotBeWrittenIsNotTakenFromTheOtherDevice) {
  OpenMenu();
  const TempFolder folder;
  // The folder does not exist, so writes to this store fail. Opening it replaces the store in use,
  // which is why the id and coins are set again.
  Store::Open(folder / "no such folder" / "save.db");
  SaveData::GenerateId = "me";
  SaveData::CoinCount = 5;
  Receive();
  driver.Run("until shown failureDialog\n expect CoinCountSave 5\n expect QL.User.GenerateId.Key me");
  FinishRequests();
  EXPECT_EQ(Takeover::Uid(), "");
  // This request is what takes the save from the other device, so it must not be sent before the
  // received save has been written here.
  EXPECT_TRUE(server.Requests("/TakeOverUser/InsertTakeOverUser").empty());
}

TEST_F(Transfer, ASlowRegistrationDoesNotReplaceTheIdOfAReceivedSave) {
  SaveData::GenerateId.Delete();
  QL::User::Register();
  // The id arrives between the registration request and its reply, as it would with a received
  // save. The reply must then give way.
  SaveData::GenerateId = "other";
  FinishRequests();
  EXPECT_EQ(SaveData::GenerateId.Get(), "other");
}

TEST_F(Transfer, AFailedReceiveLeavesThisDeviceAsItWasAndCanBeTriedAgain) {
  // This device has an entry of its own, so a failed receive could damage that as well as the
  // save.
  Takeover::Keep(Register("me", "mine"));
  OpenMenu();
  driver.Run(R"(tap OpenReceptionDialog
      tap InputChack
      expect-text ID is not entered
      type idInput nobody
      tap InputChack
      expect-text Password has not been entered
      type passInput topspin
      tap InputChack
      until hidden loadingDialog
      expect-text The ID and the password do not match.
      back)");

  // The version comes back under savedata_var, although requests send it as savedata_ver.
  const auto entry = [](const std::string& data, int version) {
    return Reply({{"takeover", {{"uid", "theirs"}, {"name", "rally7"}, {"data", data}}}, {"savedata_var", version}});
  };
  // The other device's record with one member set, or left out.
  const auto changed = [&](const char* key, const std::optional<json>& value) {
    json record = other;
    if (value) {
      record[key] = *value;
    } else {
      record.erase(key);
    }
    return record.dump();
  };
  std::string beyondADouble = other.dump();
  // The number is put in as text, because a json value cannot hold 1e400. Ten is the length of
  // "Coin":240 with its quotes.
  beyondADouble.replace(beyondADouble.find(R"("Coin":240)"), 10, R"("Coin":1e400)");
  const std::string fetch = "/Takeover/LoadFromNameAndPassword";
  // Most cases show the general message that this device is untouched; only a case with its own
  // text overrides the default.
  const struct {
    std::string path, reply, shown = "untouched";
  } cases[] = {{"/Takeover/CheckName", ""},
               {fetch, ""},
               {fetch, Reply({})},
               {fetch, entry("not JSON", 2)},
               {fetch, entry("{}", 2)},
               {fetch, entry(R"({"Unknown": 1})", 2)},
               {fetch, entry(R"({"Coin": 1})", 2)},
               {fetch, entry(changed("GenerateId", ""), 2)},
               {fetch, entry(changed("GenerateId", std::string(4097, 'g')), 2)},
               {fetch, entry(changed("Coin", "240"), 2)},
               {fetch, entry(changed("LanguageKey", true), 2)},
               {fetch, entry(changed("RallyAverage", json::array()), 2)},
               {fetch, entry(changed("Coin", json()), 2)},
               {fetch, entry(changed("LifeCounter", 1e39), 2)},
               {fetch, entry(beyondADouble, 2)},
               {fetch, Reply({{"takeover", {{"name", "rally7"}, {"data", other.dump()}}}, {"savedata_var", 2}})},
               {fetch, entry(other.dump(), 3), "Ver 3"},
               {"/Takeover/SaveBeforeTakeOver", ""}};
  // Comparing the whole store catches stray writes of any key, not just the coins.
  const Store::Values before = Store::All();
  for (const auto& [path, reply, shown] : cases) {
    server.Script(path, reply);
    Receive();
    driver.Run("until shown failureDialog\n wait 0.3\n expect-text " + shown + "\n tap CloseFailureDialog");
    EXPECT_EQ(Store::All(), before) << path << reply;
    server.Restore(path);
  }
  // The real server answers again here, and it refuses the wrong password.
  Receive("backspin");
  driver.Run("tap CloseFailureDialog");
  EXPECT_EQ(Store::All(), before);

  // By now the save is written, so an unreadable reply to the report no longer turns the receive
  // into a failure.
  server.Script("/TakeOverUser/InsertTakeOverUser", "");
  Receive();
  driver.Run("until shown completeDialog\n expect CoinCountSave 240\n expect QL.Takeover.Name rally7");
  // What was sent before the replacement is this device's own save, with its 5 coins. The report
  // after it already carries the received id.
  EXPECT_EQ(json::parse(server.Requests("/Takeover/SaveBeforeTakeOver").back()["data"])["Coin"], 5);
  EXPECT_EQ(server.Requests("/TakeOverUser/InsertTakeOverUser").back()["generate_id"], "other");
}

// As a record stored by an older version, or a server that keeps no version, sends it.
TEST_F(Transfer, ARecordThatLacksKeysArrivesWithTheRecordsDefaultsForThemAndLongIdsWhole) {
  // 300 characters are far beyond a usual id but within the limit of 4096, so they must come
  // through uncut.
  const std::string longId(300, 'i'), longUid(300, 'u');
  SaveData::UseRacket = MstData::RacketMsts[0].racketID;
  other = json::parse(QL::UsedUserSaveData::CurrentJSON());
  // Values unlike the defaults: a member that is dropped below must change to its default, and one
  // that is sent must stay as it is.
  other.update({{"GenerateId", longId},
                {"Coin", 240},
                {"LanguageKey", 1},
                {"StageMaxClear", 7},
                {"RankingNumber", 12},
                {"UserName", "Rally"},
                {"RallyAverage", "12.5,"},
                {"RacketGripPosX", 0.25},
                {"GachaPlayCount", 3},
                {"CountrySelect", 5},
                {"CountrySelectCheck", 1},
                {"RacketOpen", "1" + other["RacketOpen"].get<std::string>().substr(1)},
                {"Unknown", {{"kept", false}}}});
  json record = other;
  for (const char* key :
       {"Coin", "GachaPlayCount", "LanguageKey", "RacketGripPosX", "UserName", "RallyAverage", "ContinuousLoginSub"}) {
    record.erase(key);
  }
  OpenMenu();
  // The reply has no savedata_var, and a missing version is accepted, unlike the 3 that is refused
  // elsewhere.
  server.Script("/Takeover/LoadFromNameAndPassword",
                Reply({{"takeover", {{"uid", longUid}, {"name", "rally7"}, {"data", record.dump()}}}}));
  Receive();
  driver.Run("until shown completeDialog");
  FinishRequests();

  // An unknown member is ignored and does not reach the save, so it leaves the expectation too.
  json expected = other;
  expected.erase("Unknown");
  expected.update(
      {{"Coin", 0}, {"GachaPlayCount", 0}, {"LanguageKey", 0}, {"RacketGripPosX", 0.0}, {"ContinuousLoginSub", 0}});
  expected["UserName"] = "Player";
  expected["RallyAverage"] = "0,0,0,0,0,0,0,0,0,0,";
  EXPECT_EQ(json::diff(expected, json::parse(QL::UsedUserSaveData::CurrentJSON())), json::array());
  EXPECT_EQ(Language::NowLanguage, Language::Japanese) << "the record's default language";
  EXPECT_EQ(Takeover::Uid(), longUid);
  EXPECT_EQ(server.Requests("/TakeOverUser/InsertTakeOverUser").back()["generate_id"], longId);
}

TEST_F(Transfer, ARegistrationKeepsItsIdWholeOrStoresNothing) {
  // One length fits and one is a single character past the limit of 4096. Cutting the longer id
  // would store one that the server does not know.
  for (const std::size_t length : {300, 4097}) {
    SCOPED_TRACE(length);
    const std::string id(length, 'r');
    // Registration needs a device without an id; the fixture has set "me".
    SaveData::GenerateId.Delete();
    server.Script("/User/Register", Reply({{"user", {{"generateId", id}}}}));
    QL::User::Register();
    FinishRequests();
    if (length == 300) {
      EXPECT_EQ(SaveData::GenerateId.Get(), id);
      QL::User::Login();
      FinishRequests();
      EXPECT_EQ(server.Requests("/User/Login").back()["generateId"], id);
      // The id has to survive upload, parsing and loading, so that a long id does not lock a
      // player out of transfers.
      const std::optional<QL::UserSaveData> uploaded = QL::UserSaveData::FromJSON(QL::UsedUserSaveData::CurrentJSON());
      ASSERT_TRUE(uploaded && uploaded->IsWhole()) << "the record that the game uploads can be received";
      Store::DeleteAll();
      uploaded->Load();
      EXPECT_EQ(SaveData::GenerateId.Get(), id);
    } else {
      EXPECT_FALSE(SaveData::GenerateId.IsStored()) << "it registers again at the next start";
    }
  }
}

TEST_F(Transfer, TheRunningGameFollowsAReceivedSave) {
  // These settings live in running parts of the game as well as in the store: language, sound,
  // play time, racket and lives. A receive has to refresh them without a restart.
  other.update({{"LanguageKey", 0},
                {"ConfigBGM", 0},
                {"AllPlayTime", 9000},
                {"RacketSelect", 1},
                {"RacketOpen", "1,1,"},
                {"Life", 1},
                {"LifeCounter", 100},
                {"LifeMoveTime", "2026-01-15 08:59:00"}});
  OpenMenu();
  Receive();
  driver.Run("until shown completeDialog\n wait 0.5\n expect-text おかえりなさい\n expect-text 240");
  EXPECT_TRUE(SoundManager::Mute::Bgm);
  EXPECT_EQ(RacketData::id, MstData::RacketMsts[1].racketID);

  // Suspending makes the game save its running values. If it still held those of the old save, it
  // would write them over the received lives and play time.
  driver.Run("back\n until hidden transferDialog\n until scene Title\n suspend 1\n expect LifeCountSave 1");
  // The seconds played since the receive are added to the 9000, hence the margin of 60.
  EXPECT_NEAR(SaveData::AllPlayTime, 9000, 60);
  EXPECT_EQ(server.Requests("/Takeover/UpdateData").back()["uid"], Takeover::Uid());
}

TEST_F(Transfer, ALateReplyAboutTheUidThatWasReplacedWipesNothing) {
  Takeover::Keep({"mine", "mine", ""});
  server.Script("/Takeover/LoadFromUid", Reply({{"isUid", false}}));
  // The check of uid "mine" stays open while another save is received. Its answer, that the uid is
  // gone, then concerns an entry this device no longer has.
  server.Hold("/Takeover/LoadFromUid");
  Register("other", "rally7");
  driver.Run("boot\n tap OpenSettingDialog\n tap OpenTransferDialog");
  Receive();
  driver.Run("until shown completeDialog");
  server.Restore("/Takeover/LoadFromUid");
  FinishRequests();
  EXPECT_EQ(SaveData::CoinCount, 240);
}

TEST_F(Transfer, OnlyAnExplicitReportWipesAndOnlyOnce) {
  const TempFolder outside;
  std::ofstream(outside / "kept") << 1;
  std::ofstream(Profile::Files() / "gone") << 1;
  // The link leads out of the profile. The wipe may remove the link itself, but following it would
  // delete the file "kept".
  std::filesystem::create_directory_symlink((outside / "kept").parent_path(), Profile::Cache() / "link");
  Takeover::Keep({"mine", "mine", ""});
  // Play time, language, sound and racket are also held in memory, so a wipe that cleared only the
  // store would leave them behind or save them again.
  SaveData::AllPlayTime = 9000;
  SaveData::LanguageKey = Language::Chinese;
  SaveData::ConfigSE = 0;
  SaveData::RacketOpenRecord(MstData::RacketMsts[0].racketID, 1);
  SaveData::PlayerSelectRacket = 3;

  driver.Boot();  // The server has never seen this uid.
  // Silence, a null and a false that comes with an error are no report that the save has moved, so
  // none of them may wipe.
  for (const std::string& reply :
       {Reply({}), Reply({{"isUid", nullptr}}), Reply({{"isUid", false}, {"error", "busy"}})}) {
    // The check before must end first, or it would receive the reply scripted for the next one.
    FinishRequests();
    server.Script("/Takeover/LoadFromUid", reply);
    ChackUidReturn::CheckUID();
  }
  FinishRequests();
  FinishRequests();
  ASSERT_EQ(SaveData::CoinCount, 5);
  ASSERT_EQ(Takeover::Uid(), "mine");

  server.Script("/Takeover/LoadFromUid", Reply({{"isUid", false}}));
  // Two checks in a row are both told that the uid is gone, yet only one wipe and one registration
  // may follow.
  ChackUidReturn::CheckUID();
  ChackUidReturn::CheckUID();
  driver.Run("until shown tutorialDialog\n wait 0.5\n expect CoinCountSave null\n suspend 1");
  EXPECT_EQ(server.Requests("/User/Register").size(), 1U);
  EXPECT_EQ(SaveData::GenerateId.Get().size(), 36U);
  EXPECT_EQ(UsedTakeover::State, UsedTakeover::UidState::None);
  EXPECT_LT(SaveData::AllPlayTime, 60);
  // A new player starts in English, whereas a received record without a language key turns to
  // Japanese.
  EXPECT_EQ(Language::NowLanguage, Language::English);
  EXPECT_FALSE(SoundManager::Mute::Se);
  EXPECT_EQ(RacketData::id, MstData::RacketMsts[0].racketID);
  EXPECT_TRUE(std::filesystem::is_empty(Profile::Files()));
  EXPECT_TRUE(std::filesystem::exists(outside / "kept"));
}

TEST_F(Transfer, AWipeThatCannotRegisterStillShowsANewPlayerWhoGetsNothingOfTheOld) {
  Takeover::Keep({"mine", "mine", ""});
  // With 37 stages cleared the title would read 38 / 1000. After the wipe it must read 1 / 1000,
  // even though registration fails.
  SaveData::MaxClearStage = 37;
  server.Script("/Takeover/LoadFromUid", Reply({{"isUid", false}}));
  server.Script("/User/Register", "");
  // Holding the login until the uid is empty makes its reply arrive after the wipe, when it must
  // bring back nothing of the old player.
  server.Hold("/UserData/Login");
  driver.Boot();
  driver.Until([] { return Takeover::Uid().empty(); }, 30, "the wipe");
  server.Restore("/UserData/Login");
  FinishRequests();
  driver.Run("expect-text 1 / 1000\n expect CoinCountSave null");
}

TEST_F(Transfer, RegisteringNeedsBothFieldsAndAFailureStoresNothing) {
  OpenMenu();
  // Nine digits are typed but eight dots appear: the field cuts the password, and the eight digits
  // are what is sent at the end.
  driver.Run("tap SelectDialog\n back\n type passInput 123456789\n expect-text ●●●●●●●●");
  const struct {
    std::string id, message;
  } cases[] = {{"mine", "Available"}, {"abc", "Not enough"},        {"mine", "Available"},
               {"", "Not yet"},       {"rally7", "already in use"}, {"😀😀😀😀😀", "Too many"}};
  // The free id "mine" is typed between bad ones, so the button has to go off again after it was
  // on. Five emoji take ten UTF-16 units and are too many, while the six letters of rally7 pass
  // the length check.
  for (const auto& [id, message] : cases) {
    driver.Run("type idInput " + id);
    EXPECT_EQ(CanPress("SaveDataSendButton"), message == "Available") << id;
    driver.Run("expect-text " + message);
  }
  // An unanswered check is no approval: unreadable replies and a lost connection both keep the
  // button off. Each step uses a new id, so an earlier answer cannot serve.
  server.Script("/Takeover/CheckName", "");
  driver.Run("type idInput mine2");
  FinishRequests();
  driver.Run("expect-text reply could not be read");
  EXPECT_FALSE(CanPress("SaveDataSendButton"));
  server.Restore("/Takeover/CheckName");
  Http::SetOffline(true);
  driver.Run("type idInput mine3");
  FinishRequests();
  driver.Run("expect-text cannot be reached");
  EXPECT_FALSE(CanPress("SaveDataSendButton"));
  Http::SetOffline(false);

  driver.Run("type idInput mine");
  // An unreadable reply, a name taken since the check, and a reply without an entry must each
  // leave no transfer name in the store.
  for (const std::string& reply : {std::string(), Reply({{"exists", true}}), Reply({})}) {
    server.Script("/Takeover/InsertData", reply);
    driver.Run("tap SaveDataSendButton\n tap CloseFailureDialog\n expect QL.Takeover.Name null");
  }
  server.Restore("/Takeover/InsertData");
  driver.Run("tap SaveDataSendButton\n tap CloseCompleteDialog\n expect QL.Takeover.Name mine");
  EXPECT_EQ(server.Requests("/Takeover/InsertData").back()["password"], "12345678");
  // A lock left on would keep the back button dead after the dialogs close.
  EXPECT_FALSE(OldMainManager::SetBackLock);
}

TEST_F(Transfer, AChangeNeedsAFreshApprovalAndAFailureKeepsTheId) {
  Takeover::Keep(Register("me", "mine"));
  OpenMenu();
  driver.Run("tap SelectDialog\n tap OpenIdDialog");
  // The button needs a new, free id and the right password together. After the first approval the
  // ids change, so that a failed check cannot lean on it, and the last case shows that the dialog
  // recovers.
  const struct {
    std::string id, password, broken, message;
    bool usable = false, offline = false;
  } cases[] = {{"mine", "topspin", "", "mine"},
               {"ours", "top", "", "mine"},
               {"rally7", "topspin", "", "already in use"},
               {"ours", "backspin", "", "do not match"},
               {"ours", "topspin", "", "mine", true},
               {"ours2", "topspin", "/Takeover/CheckName", "reply could not be read"},
               {"ours3", "topspin", "/Takeover/CheckPassword", "reply could not be read"},
               {"ours4", "topspin", "", "cannot be reached", false, true},
               {"ours", "topspin", "", "mine", true}};
  for (const auto& [id, password, broken, message, usable, offline] : cases) {
    server.Script(broken, "");
    Http::SetOffline(offline);
    driver.Run("type idInput " + id + "\n type passInput " + password);
    EXPECT_EQ(CanPress("UpdateNameButton"), usable) << id << " " << password;
    driver.Run("expect-text " + message);
    Http::SetOffline(false);
    server.Restore(broken);
  }
  // The second reply names the new id but lacks the uid, so it is not taken as success and "mine"
  // stays.
  for (const std::string& reply : {std::string(), Reply({{"takeover", {{"name", "ours"}}}})}) {
    server.Script("/Takeover/UpdateName", reply);
    driver.Run("tap UpdateNameButton\n tap CloseFailureDialog\n expect QL.Takeover.Name mine");
  }
  driver.Run("tap CloseIdDialog\n back\n until hidden transferDialog");
}

/// Past one wrong password, this device's entry "mine" makes the game wait three minutes.
class LockedOut : public Transfer {
 protected:
  // One wrong guess is free; the next one starts a wait of three minutes.
  LockedOut() : Transfer({.perEntry = {.freeTries = 1, .firstWait = std::chrono::minutes(3)}}) {}

  void SetUp() override {
    uid = Register("me", "mine").uid;
    Takeover::Keep({uid, "mine", ""});
    OpenMenu();
  }

  // The first guess uses up the free try and the second starts the wait. They go straight to the
  // server, so the game learns of the lockout only from its next request.
  void GuessTwice() {
    for (int i = 0; i < 2; ++i) Ask("CheckPassword", {{"uid", uid}, {"password", "wrong"}});
  }

  std::string uid;
};

TEST_F(LockedOut, EveryDialogThatChecksAPasswordSaysSoInEachLanguage) {
  driver.Run("tap SelectDialog\n tap OpenIdDialog\n type idInput ours\n type passInput topspin");
  // The approval must be given before the guesses, so that the lockout strikes at the change
  // itself and not at the check before it.
  ASSERT_TRUE(CanPress("UpdateNameButton"));
  GuessTwice();
  // Part of the three minutes has already passed, but what is left is rounded up: 179 s still
  // reads as 3 min.
  driver.Run(
      "tap UpdateNameButton\n until shown failureDialog\n wait 0.5\n expect-text Too many wrong passwords. Please try "
      "again in 3 "
      "min.");
  driver.Run("tap CloseFailureDialog\n expect QL.Takeover.Name mine");
  EXPECT_FALSE(CanPress("UpdateNameButton"));
  driver.Run("expect-text Too many wrong passwords. Please try again in 3 min.");
  const std::pair<Language::LANGUAGE, std::string> translations[] = {
      {Language::Japanese, "パスワードの誤りが多すぎます。3分後にお試しください"},
      {Language::Chinese, "密码错误次数过多，请3分钟后再试"}};
  // The dialog stays open while the language changes, so the message on screen has to be
  // translated anew, with its minutes kept.
  for (const auto& [language, text] : translations) {
    SaveData::LanguageKey = language;
    Language::SetLanguage();
    driver.Run("wait 0.1\n expect-text " + text);
  }
  SaveData::LanguageKey = Language::English;
  Language::SetLanguage();
  // A scripted approval gets past the lockout, so that the change can fail for another reason. The
  // general message must then replace the one about the lockout.
  server.Script("/Takeover/CheckPassword", Reply({{"isPassword", true}}));
  driver.Run("type idInput ours2");
  ASSERT_TRUE(CanPress("UpdateNameButton"));
  server.Script("/Takeover/UpdateName", "");
  driver.Run("tap UpdateNameButton\n until shown failureDialog\n wait 0.5\n expect-text That did not go through");
  server.Restore("/Takeover/UpdateName");
  server.Restore("/Takeover/CheckPassword");
  driver.Run("tap CloseFailureDialog\n tap CloseIdDialog");

  driver.Run("tap SelectDialog\n tap OpenPassDialog\n type passInput topspin\n type newPassInput sidespin");
  EXPECT_FALSE(CanPress("UpdatePassButton"));
  driver.Run("expect-text Too many wrong passwords. Please try again in 3 min.\n tap ClosePassDialog");

  // The right password does not help during a lockout. The receive must end at the fetch, before
  // this device's save is sent or changed.
  const Store::Values before = Store::All();
  driver.Run(R"(tap OpenReceptionDialog
      type idInput mine
      type passInput topspin
      tap InputChack
      until hidden loadingDialog
      expect-text Too many wrong passwords. Please try again in 3 min.)");
  FinishRequests();
  EXPECT_EQ(Store::All(), before);
  EXPECT_TRUE(server.Requests("/Takeover/SaveBeforeTakeOver").empty());
}

TEST_F(LockedOut, OnlyTheServersWordsForALockoutAreShownAsOne) {
  driver.Run("tap SelectDialog\n tap OpenIdDialog");
  const auto refusal = [](const std::string& error) { return Reply({{"error", error}}); };
  const struct {
    std::string reply, shown;
  } cases[] = {
      {refusal("too many wrong passwords; try again in 1 s"), "try again in 1 min."},
      {refusal("too many wrong passwords; try again in 61 s"), "try again in 2 min."},
      {refusal("too many wrong passwords; try again in 86400 s"), "try again in 1440 min."},
      {refusal("too many wrong passwords; try again in 86401 s"), "Please try again later."},
      {refusal("too many wrong passwords; try again in 99999999999999999999 s"), "Please try again later."},
      {refusal("too many wrong passwords; try again in -5 s"), "Please try again later."},
      {refusal("too many wrong passwords; try again in 3 s, or <b>never</b>"), "Please try again later."},
      {refusal("too many wrong passwords"), "Please try again later."},
      {refusal("Too many wrong passwords"), "reply could not be read"},
      {refusal("busy; too many wrong passwords"), "reply could not be read"},
      {"", "reply could not be read"},
  };
  int attempt = 0;
  for (const auto& [reply, shown] : cases) {
    server.Script("/Takeover/CheckPassword", reply);
    // The remainder keeps each id at five characters while it differs from the one before, so
    // every case starts a new check.
    driver.Run("type idInput ours" + std::to_string(attempt++ % 5) + "\n type passInput topspin");
    EXPECT_FALSE(CanPress("UpdateNameButton")) << reply;
    driver.Run("expect-text " + shown);
  }
  server.Restore("/Takeover/CheckPassword");
  // The guesses come after Restore, so the last check meets a real lockout and shows that the
  // server's own words have the form the game reads.
  GuessTwice();
  driver.Run("type idInput ours\n type passInput topspin");
  EXPECT_FALSE(CanPress("UpdateNameButton"));
  driver.Run("expect-text Too many wrong passwords. Please try again in 3 min.");
}

}  // namespace
