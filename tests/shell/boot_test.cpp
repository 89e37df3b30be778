/*
 * Boots the real game definition with its later scenes emptied, and checks the order of scenes,
 * the takeover of a stored user id and the report of a returning player. Stored values are written
 * before booting, because the boot scenes read them.
 */
#include <gtest/gtest.h>

#include "app/game.h"
#include "data/save_data.h"
#include "engine/device/clock.h"
#include "engine/services/analytics_service.h"
#include "shell/boot/continuous_measurement.h"
#include "support/frames.h"

namespace {

/// Boots the game's own boot scenes, with every later scene left empty, and answers the scenes that were loaded.
std::vector<std::string> BootFrom(int firstScene) {
  GameDefinition game = DefineGame();
  for (SceneDefinition& scene : game.scenes) {
    if (scene.name != "ATT" && scene.name != "Main") scene.build = [](Node&) {};
  }
  static std::vector<std::string> loaded;
  // Listens before booting, or the first scene would be missing from the list.
  Scenes::loaded.Add([](const std::string& name) { loaded.push_back(name); });
  Runtime::Boot(game, firstScene);
  RunFrames(10);
  return loaded;
}

TEST(Boot, LeadsThroughBothBootScenesToTheTitle) {
  EXPECT_EQ(BootFrom(0), (std::vector<std::string>{"ATT", "Main", "Title"}));
}

TEST(Boot, ARunThatBeginsInALaterSceneComesBackToIt) {
  // Scene 5 is loaded first, then left for the two boot scenes, and is the one they lead back to.
  EXPECT_EQ(BootFrom(5), (std::vector<std::string>{"RacketSelect", "ATT", "Main", "RacketSelect"}));
}

TEST(Boot, AnOlderVersionsUserIdIsTakenOverAndStartsAnalytics) {
  Store::SetText("QL.User.UserManager.GenerateIdKey", "old-id");
  BootFrom(0);
  EXPECT_EQ(SaveData::GenerateId.Get(), "old-id");
  EXPECT_EQ(AnalyticsService::Get().userId, "old-id");
  EXPECT_EQ(AnalyticsService::Get().events, std::vector<std::string>{"login"});
  EXPECT_TRUE(Store::Has("Login_8_24.FirstTime"));
}

TEST(Retention, IsReportedOnceAndOnlyInsideItsWindow) {
  const struct {
    std::vector<int> hoursOfChecks;
    // The first check starts the count. The window opens after 8 hours and lasts 24, so hour 32
    // still reports while 7 and 40 do not; a second check inside it adds nothing.
    size_t reports;
  } cases[] = {{{0, 7}, 0}, {{0, 8}, 1}, {{0, 32}, 1}, {{0, 10, 11}, 1}, {{0, 40, 50}, 0}};
  AnalyticsService& analytics = AnalyticsService::Get();
  analytics.collectionEnabled = true;
  for (const auto& [hoursOfChecks, reports] : cases) {
    // Forgets the first check and any report of the case before, which would otherwise carry over.
    Store::DeleteAll();
    analytics.events.clear();
    for (int hours : hoursOfChecks) {
      Clock::Set(DateTime(2026, 1, 15).AddSeconds(hours * 3600));
      // A new object makes each check, so what it remembers has to come from the store.
      ContinuousMeasurement(8, 24, "Back").Measure();
    }
    EXPECT_EQ(analytics.events.size(), reports) << hoursOfChecks.back();
  }
}

}  // namespace
