/*
 * Checks how lives are spent, come back with time and are shown leaving. Two saved values carry
 * the recovery: the time it is counted from and the seconds left until the next life. The tests
 * set these and the clock by hand, then compare lives, countdown and anchor.
 */
#include "economy/lives/life_manager.h"

#include <gtest/gtest.h>

#include "data/save_data.h"
#include "economy/lives/life_use_anim.h"
#include "engine/device/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"

namespace {
const DateTime kNoon(2026, 1, 15, 12);
}

TEST(Lives, SpendingStartsOneCountdownAndStopsAtNone) {
  Clock::Set(kNoon);
  EXPECT_EQ(LifeManager::RecoveryTimeCheck(), "");
  ASSERT_TRUE(LifeManager::UseLife(1));
  Clock::Advance(60);
  SaveData::LifeCounter = 59;
  // Together the two spends use up the five lives of a fresh save. The second comes a minute later
  // and must leave the anchor at noon.
  ASSERT_TRUE(LifeManager::UseLife(4));
  EXPECT_FALSE(LifeManager::UseLife(1));
  EXPECT_EQ(SaveData::LifeCount.Get(), 0);
  EXPECT_EQ(SaveData::LifeMoveTime.Get(), kNoon.ToString());
  // 59 seconds left are shown as a full minute.
  EXPECT_EQ(LifeManager::RecoveryTimeCheck(), "01:00");

  // Adding goes past five lives, and with no life to wait for the countdown is cleared.
  LifeManager::LifeAdd(9);
  EXPECT_EQ(SaveData::LifeCount.Get(), 9);
  EXPECT_EQ(SaveData::LifeCounter.Get(), 0);
}

TEST(Lives, ComeBackByTheWallClockWhileTheGameIsClosed) {
  // A life takes 1200 seconds. After 2500 seconds two lives are back, the anchor has moved by 2400
  // and 1100 seconds remain. A clock set back by 100 seconds lengthens the wait to 1300.
  const struct {
    int lives, away, livesAfter, counter, anchorMoved;
  } cases[] = {
      {4, 500, 4, 700, 0}, {2, 2500, 4, 1100, 2400}, {3, 2500, 5, 0, 0}, {0, 99999999, 5, 0, 0}, {4, -100, 4, 1300, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lives << " lives, away " << c.away);
    SaveData::LifeCount = c.lives;
    SaveData::LifeMoveTime = kNoon.ToString();
    Clock::Set(kNoon.AddSeconds(c.away));
    LifeManager::AwakeLifeCheck();
    EXPECT_EQ(SaveData::LifeCount.Get(), c.livesAfter);
    EXPECT_EQ(SaveData::LifeCounter.Get(), c.counter);
    EXPECT_EQ(SaveData::LifeMoveTime.Get(), kNoon.AddSeconds(c.anchorMoved).ToString());
  }
}

TEST(Lives, TheCountdownRunsThroughAPauseAndSurvivesAnUnreadableAnchor) {
  SaveData::LifeCount = 3;
  SaveData::LifeCounter = 1;
  SaveData::LifeMoveTime = "yesterday";
  Time::scale = 0;
  Scenes::Root().AddChild().Add<LifeManager>();
  RunSeconds(0.9f);
  EXPECT_EQ(SaveData::LifeCount.Get(), 3);
  // In total 1.2 seconds have passed, more than the one that was left, although the time scale is
  // 0.
  RunSeconds(0.3f);
  EXPECT_EQ(SaveData::LifeCount.Get(), 4);
  EXPECT_EQ(LifeManager::RecoveryTimeCheck(), "20:00");
}

TEST(Lives, TheSpentIconFliesAndIsPutBack) {
  Node& icon = Scenes::Root().AddChild();
  icon.localPosition = {10, 20, 0};
  icon.Add<LifeUseAnim>().toPos = {110, -80};
  RunSeconds(0.5f);
  // Halfway between 20 and -80.
  EXPECT_NEAR(icon.localPosition.y, -30, 2);
  EXPECT_NEAR(icon.localScale.x, 2, 0.1);
  ASSERT_TRUE(RunUntil([&] { return !icon.IsActive(); }, 0.6f));
  EXPECT_EQ(icon.localPosition, Vec3(10, 20, 0));
  EXPECT_EQ(icon.localScale, Vec3(1));
}
