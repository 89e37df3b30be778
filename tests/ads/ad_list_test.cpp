/*
 * Checks how the ad list is chosen from, fetched and replaced when the fetch goes wrong, and how a
 * launcher passes on the events of its views. The fetch tests run `AdManager::Initialize` against
 * a scripted server and look at both the list in use and the copy in the store. The launcher test
 * sets the manager's static status and list by hand instead, so it needs no server.
 */
#include <gmock/gmock.h>

#include <map>

#include "ads/list/ad_manager.h"
#include "ads/list/ad_manager_listener.h"
#include "ads/views/ad_launcher.h"
#include "ads/views/mobile_ads_views.h"
#include "engine/device/device.h"
#include "engine/store/store.h"
#include "support/frames.h"
#include "support/test_server.h"

namespace {

using namespace QL::Ad;

TEST(AdList, EachEligibleRowGetsItsOwnPercentageAndTheRestIsNoAd) {
  Device::SetLocale("en_US");
  // Of the five rows only types 10 and 14 can be chosen for spot 1 in English: 11 is inactive, 12
  // belongs to spot 2 and 13 is for Japanese. Their 20 and 30 percent leave half of the draws
  // without a row, counted under 0, which makes three keys.
  const AdInformation list{{{{}, 1, 10, true, 20},
                            {{}, 1, 11, false, 50},
                            {{}, 2, 12, true, 50},
                            {{}, 1, 13, true, 50, "japanese"},
                            {{}, 1, 14, true, 30}}};
  std::map<int, int> chosen;
  for (int i = 0; i < 10000; ++i) {
    const AdParameter* row = AdManager::Judge(1, list);
    ++chosen[row ? row->type : 0];
  }
  EXPECT_EQ(chosen.size(), 3u);
  // The draws are random, so the margin is wide: the standard deviation is 40 for 2000 of 10000
  // and about 46 for 3000.
  EXPECT_NEAR(chosen[10], 2000, 200);
  EXPECT_NEAR(chosen[14], 3000, 200);
}

TEST(AdList, ALanguageFilterNamesWhoSeesARowOrWhoDoesNot) {
  // Names match in either case but only as a whole, so "chinese" does not admit zh_CN. One plain
  // name turns the filter into a list of those admitted: French fails "japanese,!english" although
  // it is not English. A trailing comma is ignored.
  const struct {
    const char *locale, *filter;
    bool passes;
  } cases[] = {{"en_US", "", true},
               {"en_US", "japanese,English", true},
               {"en_US", "japanese", false},
               {"zh", "chinesesimplified", true},
               {"zh_CN", "chinese", false},
               {"fr_FR", "japanese,!english", false},
               {"fr_FR", "!japanese,!english,", true},
               {"en_US", "!japanese,!English", false}};
  for (const auto& [locale, filter, passes] : cases) {
    Device::SetLocale(locale);
    EXPECT_EQ(AdParameter{.language = filter}.JudgeLanguage(), passes) << locale << ' ' << filter;
  }
}

// Each source has its own spot, 7 for the reply, 8 for the stored copy and 1 for the built-in
// list, so the first row tells which one was used. The extra key must not stop the reply from
// being read.
constexpr char kFresh[] = R"({"adList": [{"spot": 7, "type": 0, "active": true, "percent": 100, "unknown": 1}]})";
constexpr char kStored[] = R"({"adList": [{"spot": 8, "type": 0, "active": true, "percent": 100}]})";
constexpr char kNoRows[] = R"({"adList": []})";
constexpr int kBuiltInSpot = 1;

struct FetchCase {
  const char* name;
  const char* reply;
  int status;
  const char *storedBefore, *storedAfter;
  int firstSpot;
};

// A readable list without rows still replaces the stored copy, yet the built-in list is used, not
// the old rows. A damaged copy is passed over and left as it was.
const FetchCase kFetches[] = {
    {"Fresh", kFresh, 200, kStored, kFresh, 7},
    {"ServerError", kFresh, 500, kStored, kStored, 8},
    {"EmptyBody", "", 200, kStored, kStored, 8},
    {"Unreadable", "<html>Log in to this hotspot", 200, kStored, kStored, 8},
    {"NoRows", kNoRows, 200, kStored, kNoRows, kBuiltInSpot},
    {"DamagedCopy", "", 500, "{", "{", kBuiltInSpot},
};

class AdListFetch : public testing::TestWithParam<FetchCase> {};

TEST_P(AdListFetch, FallsBackOnTheLastGoodListAndThenOnTheBuiltInOne) {
  const FetchCase& row = GetParam();
  TestServer server;
  server.Script("/Ad/GetAdList", row.reply, row.status);
  Store::SetText(AdManager::LastDataKey, row.storedBefore);
  AdManager::Initialize();
  FinishRequests();
  ASSERT_EQ(AdManager::AdStatus, AdStatus::Loaded);
  EXPECT_EQ(AdManager::AdView->adList.at(0).spot, row.firstSpot);
  EXPECT_EQ(Store::GetText(AdManager::LastDataKey, ""), row.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Ads, AdListFetch, testing::ValuesIn(kFetches),
                         [](const auto& test) { return test.param.name; });

TEST(AdList, WithNoListAtAllTheFetchFailsOnce) {
  TestServer server;
  server.Script("/Ad/GetAdList", "", 500);
  // Empty settings take the built-in list away, so nothing is left to fall back on.
  AdManager::LoadSettings("{}");
  int failures = 0;
  auto& listener = Scenes::PersistentRoot().AddChild().Add<AdManagerListener>();
  listener._loadedDestroy = true;
  listener._failedToLoad.Add([&] { ++failures; });
  AdManager::Initialize();
  // The second call comes while the first request is still open and must add neither a request nor
  // a failure.
  AdManager::Initialize();
  FinishRequests();
  RunFrames(3);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(server.Requests("/Ad/GetAdList").size(), 1u);
}

/// Writes what it hears into a log that it shares, and then throws.
struct Witness : AdEventBase {
  Witness(std::string& log, std::string name) : log(log), name(std::move(name)) {}
  void OnAdLoaded() override { Note("+"); }
  void OnAdFailedToLoad() override { Note("!"); }
  void OnAdClosed() override { Note("x"); }
  void Note(const char* event) {
    // Written before the throw, so the log shows the call even though the listener never returns
    // normally.
    log += name + event;
    throw std::runtime_error("a careless listener");
  }

  std::string& log;
  std::string name;
};

TEST(AdLauncher, RelaysItsViewsEventsFromTheLastListenerToTheFirstWhateverTheyDo) {
  std::string log;
  Node& node = Scenes::PersistentRoot().AddChild();
  auto& launcher = node.Add<AdLauncher>();
  launcher._spot = 1;
  launcher._adViewList = {std::make_shared<AdMobMediationInterstitialView>(AdId{"test"})};
  launcher._adEventList = {node.Add<Witness>(log, "A"), node.Add<Witness>(log, "B")};
  // Each load starts with an empty log, so the result holds only what that load caused.
  const auto heardOnLoad = [&] {
    log.clear();
    launcher.LoadAd();
    RunSeconds(1);
    return log;
  };

  EXPECT_EQ(heardOnLoad(), "B!A!") << "no list yet";
  AdManager::AdStatus = AdStatus::Loaded;
  AdManager::AdView = AdInformation{{{{}, 1, 1, true, 100}}};
  EXPECT_EQ(heardOnLoad(), "") << "no view of that type";
  // Type 0 is the one that the launcher's single view serves; the type 1 above found no view and
  // told the listeners nothing.
  AdManager::AdView->adList[0].type = 0;
  EXPECT_EQ(heardOnLoad(), "B+A+");
  launcher._adEventList[1]->Remove();
  RunFrames(1);
  EXPECT_EQ(heardOnLoad(), "AxA+") << "the unused ad is closed first";
  // The exceptions of both witnesses must have been caught on the way, without being counted as
  // faults.
  EXPECT_EQ(Faults::Count(), 0);
}

}  // namespace
