#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "data/mst_data.h"
#include "data/server_save.h"
#include "drive/autoplay/stage_balance.h"
#include "drive/driver.h"

namespace {

/// A player who only serves: a finger down low, a swipe up that ends in its own half, and the racket left resting
/// there for the rest of the rally, as a finger that only serves leaves it. The first opponents serve and return down
/// the middle; the slope kicks a serve from far out towards the middle.
TEST(RestingRacket, EveryMatchAgainstTheFirstOpponentsEnds) {
  const struct {
    int stage;
    std::string_view table;
    std::vector<int> fingerXs;
  } cases[] = {
      {1, "plain", {-80, 0, 80}}, {3, "plain", {-80, 0, 80}}, {10, "plain", {-80, 0, 80}}, {20, "slope", {-160, 160}}};
  Driver driver;
  driver.Run("save finished\n boot");
  ServerSave::VideoCoinHitParcent = 0;
  for (const auto& [number, table, fingerXs] : cases) {
    const StageMst& stage = MstData::StageMsts.at(number - 1);
    ASSERT_EQ(TableName(stage), table);
    EquipProgressRacket(number);
    for (const int x : fingerXs) {
      driver.Run(fmt::format("autoplay serve-only {} -60", x));
      const StageMatch match = PlayStageMatch(driver, stage);
      EXPECT_FALSE(match.endless) << "stage " << number << ", finger at x " << x << ": " << match.score;
    }
  }
}

}  // namespace
