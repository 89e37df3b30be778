#include <fmt/format.h>
#include <gtest/gtest.h>

#include "data/mst_data.h"
#include "data/server_save.h"
#include "drive/autoplay/stage_balance.h"
#include "drive/driver.h"

namespace {

/// A player who only serves: a finger down low, a swipe up that ends in its own half, and the racket left resting
/// there for the rest of the rally, as a finger that only serves leaves it.
TEST(RestingRacket, EveryMatchAgainstTheFirstOpponentsEnds) {
  Driver driver;
  driver.Run("save finished\n boot");
  ServerSave::VideoCoinHitParcent = 0;
  for (const int x : {-80, 0, 80}) {
    driver.Run(fmt::format("autoplay serve-only {} -60", x));
    for (const int number : {1, 3, 10}) {
      const StageMst& stage = MstData::StageMsts.at(number - 1);
      ASSERT_EQ(TableName(stage), "plain");
      EquipProgressRacket(number);
      const StageMatch match = PlayStageMatch(driver, stage);
      EXPECT_FALSE(match.endless) << "stage " << number << ", finger at x " << x << ": " << match.score;
    }
  }
}

}  // namespace
