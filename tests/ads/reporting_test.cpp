/*
 * Checks what the game reports to the outside: analytics hits, the advertising id and the install
 * referrer. A local test server records the requests, and the tests compare their number, order
 * and fields with what is expected. Requests finish in the background, so `FinishRequests` has to
 * come before the server's record is read. Much of the state lives in the store, which is what
 * lets a report be sent again after a failure and not after a success.
 */
#include <gmock/gmock.h>

#include "ads/analytics/hit_triggers.h"
#include "ads/referrer/http_utility.h"
#include "ads/referrer/install_referrer.h"
#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/net/http.h"
#include "engine/scene/node.h"
#include "engine/services/referrer_plugin.h"
#include "support/driver_process.h"
#include "support/frames.h"
#include "support/test_server.h"

namespace {

using namespace QL;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kAdvertisingId[] = "/Ad/InsertAdvertisingId";
constexpr char kRegister[] = "/InstallReferrer/Register";

void SendHitsTo(std::string_view host) {
  // The doubled braces are how fmt writes single ones, so the result is plain JSON.
  GoogleAnalytics::LoadSettings(fmt::format(R"({{"_host": "{}", "_trackingId": {{"android": "UA-1-2"}}}})", host));
}

TEST(Analytics, EachSceneAfterBootAndEachTriggerSendsOneExactHit) {
  TestServer server;
  SendHitsTo(server.Url().substr(std::string_view("http://").size()));
  Device::SetApiLevel(25);  // Only an old device speaks plain http.
  DriverOptions options;
  options.server = server.Url();
  options.locale = "ja_JP";
  Driver game(options);
  game.Boot("Ranking");
  FinishRequests();
  Scenes::Load("StageSelect");
  RunFrames(1);
  FinishRequests();
  Node& node = Scenes::Root().AddChild();
  // Hidden while the component is added, so that its title is set before showing the node sends
  // the hit.
  node.Hide();
  node.Add<GoogleAnalyticsScreen>().title = "店 A&B";
  node.Show();
  FinishRequests();
  node.Add<GoogleAnalyticsEvent>().OnClick();
  FinishRequests();

  const std::string id = Store::GetText(GoogleAnalytics::DeviceUniqueIdentifierKey, "");
  ASSERT_FALSE(id.empty());
  // Compares the whole target, so an added, missing or reordered parameter fails. In the title,
  // the space must arrive as %20 and the & as %26, or the & would start a new parameter.
  const auto hit = [&](const std::string& type, const std::string& end) {
    return testing::Field(&Request::target,
                          "/collect?v=1&ul=Japanese&t=" + type +
                              "&sr=540x960&an=Brimtide&a=448166238&tid=UA-1-2&aid=org.brimtide.game&cid=" + id +
                              "&_u=.sB&av=1.0.0&_v=ma1b3&qt=2500&z=185&" + end);
  };
  EXPECT_THAT(server.Requests("/collect"),
              ElementsAre(hit("appview", "cd=Ranking"), hit("appview", "cd=StageSelect"),
                          hit("appview", "cd=%E5%BA%97%20A%26B"), hit("event", "ec=Click&ea=")));
}

TEST(Analytics, TheShippedSettingsSendNothingAndAFailedHitIsOnlyLogged) {
  // Static, because the listener is not taken off here and must not write to a vector that has
  // gone with the test.
  static std::vector<std::string> entries;
  Log::Listen([](Log::Level, std::string_view entry) { entries.emplace_back(entry); });
  Http::SetOffline(true);
  GoogleAnalytics::LogScreen("Title");
  RunFrames(5);
  // Any attempt would have failed offline and left an entry, so an empty log means that no hit was
  // tried.
  EXPECT_THAT(entries, ElementsAre());

  SendHitsTo("127.0.0.1");
  GoogleAnalytics::LogScreen("Title");
  RunFrames(5);
  EXPECT_THAT(entries, ElementsAre(testing::AllOf(testing::StartsWith("url:https://127.0.0.1/collect?"),
                                                  HasSubstr("\nwww.error:"), testing::EndsWith("\ntitle:Title\n"))));
}

TEST(Attribution, TheAdvertisingIdIsPostedUntilItIsAcceptedAndTheReferrerOnlyOnce) {
  TestServer server;
  DriverProcess device(server.Url());
  server.Script(kAdvertisingId, "", 500);
  ASSERT_TRUE(device.Run("boot\n wait 2\n expect QL.User.InsertAdvertisingId null"));
  server.Restore(kAdvertisingId);
  // Two more boots: the first posts the id again and is accepted, the second must send nothing.
  // With the refused one that makes two posts in three boots.
  for (int run = 0; run < 2; ++run) ASSERT_TRUE(device.Run("boot\n wait 2\n expect QL.User.InsertAdvertisingId 1"));

  const std::vector<Request> ids = server.Requests(kAdvertisingId);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_THAT(ids[1].fields, ElementsAre(testing::Pair("advertisingId", testing::SizeIs(36))));
  const std::vector<Request> referrers = server.Requests(kRegister);
  ASSERT_EQ(referrers.size(), 1u);
  EXPECT_EQ(referrers[0]["generate_id"], server.Requests("/User/Login").at(0).fields.at(0).second);
}

TEST(Attribution, AnAnswerIsStoredAsFarAsItReadsAndRegisteredOnlyWhole) {
  // The last two fields are the times and everything before them is the referrer, which may hold
  // commas itself: "tags=a,b,1768467600000,7" gives "tags=a,b". Reading stops at the first field
  // that fails, so an overflowing last number still leaves the 5 before it stored. The query is
  // kept only if the whole answer reads.
  const struct {
    std::string answer, referrer, query, click, begin;
  } cases[] = {
      {"utm_source=store&utm_medium=organic,100,200", "utm_source=store&utm_medium=organic",
       "utm_source=store&utm_medium=organic", "100", "200"},
      {"tags=a,b,1768467600000,7", "tags=a,b", "tags=a&tags=b", "1768467600000", "7"},
      {"abc,5,6", "abc", "", "5", "6"},
      {",0,0", "", "", "0", "0"},
      {"a=b,x,6", "a=b", "", "", ""},
      {"a=b,5,99999999999999999999", "a=b", "", "5", ""},
      {"5,6", "", "", "", ""},
  };
  for (const auto& [answer, referrer, query, click, begin] : cases) {
    SCOPED_TRACE(answer);
    TestServer server;
    // Clears what the last case stored, since a finished registration would keep this one from
    // sending.
    Store::DeleteAll();
    ReferrerPlugin::answer = answer;
    // The second attempt must not register again, so one request is expected even after two.
    for (int attempt = 0; attempt < 2; ++attempt) {
      InstallReferrer::Initialize("user");
      RunFrames(2);
      FinishRequests();
    }
    EXPECT_EQ(InstallReferrer::Referrer.Get(), referrer);
    EXPECT_EQ(InstallReferrer::Query.Get(), query);
    EXPECT_EQ(InstallReferrer::Click.Get(), click);
    const std::vector<Request> sent = server.Requests(kRegister);
    // An unreadable end leaves `begin` empty in the table, which stands for an answer that must
    // not be registered.
    ASSERT_EQ(sent.size(), begin.empty() ? 0u : 1u);
    if (sent.empty()) continue;
    EXPECT_EQ(sent[0].fields,
              (Form{{"generate_id", "user"}, {"referrer", referrer}, {"click", click}, {"begin", begin}}));
  }
}

TEST(Attribution, AnOfflineStartLeavesTheReferrerForTheNext) {
  Http::SetOffline(true);
  InstallReferrer::Initialize("user");
  RunFrames(2);
  // The flag stays 0 after a failed request, so a later start can try again.
  EXPECT_EQ(InstallReferrer::IsRegistered, 0);
}

TEST(Attribution, QueryStringsParseAndReadBackTheSame) {
  // An entry without "=" has no name, written {}, which differs from the empty name in "=v". In
  // "k=%2B+x" the escape is decoded before each plus becomes a space, so two spaces come out. The
  // broken escape %zz stays as it is.
  const std::pair<const char*, NameValueCollection> cases[] = {
      {"", {{{}, ""}}},
      {"a=b=c", {{"a", "b"}}},
      {"k=%2B+x", {{"k", "  x"}}},
      {"k=1,2&k=3", {{"k", "1"}, {"k", "2"}, {"k", "3"}}},
      {"word&&=v&n=", {{{}, "word"}, {{}, ""}, {"", "v"}, {"n", ""}}},
      {"%E5%BA%97%3D=%26%zz", {{"店=", "&%zz"}}},
  };
  for (const auto& [query, entries] : cases) {
    EXPECT_EQ(HttpUtility::ParseQueryString(query), entries) << query;
    // Goes from entries to text and back, because different texts can give the same entries and
    // the original spelling need not return.
    EXPECT_EQ(HttpUtility::ParseQueryString(HttpUtility::ToQueryString(entries)), entries) << query;
  }
}

}  // namespace
