/*
 * Feeds the monitor strokes, landings and point ends by hand, in the order of a rally, and reads
 * the totals back from SaveData. ResetAction closes a point and BattleEnd closes the match, so
 * what was reported before either call decides what is counted.
 */
#include "match/flow/operation_monitor.h"

#include <gtest/gtest.h>

#include "data/save_data.h"

using Spin = OperationMonitor::Spin;

TEST(Statistics, AShotIsCountedOnceAndACutStaysACut) {
  OperationMonitor monitor;
  monitor.SpinCheckSet();
  monitor.SpinChenge(Spin::Cut);
  monitor.SpinChenge(Spin::CurveLeft);
  monitor.CrossHit(0);
  // Both passes report the same shot; a total of 2 would mean that a repeated report counts again.
  for (int report = 0; report < 2; ++report) {
    monitor.SpinCheck();
    monitor.CrossCheck(-0.1f);
    monitor.SpinChenge(Spin::CurveLeft);
  }
  EXPECT_EQ(SaveData::SpinCutCount.Get(), 1);
  EXPECT_EQ(SaveData::SpinCurveLeftCount + SaveData::SpinDriveCount, 0);
  EXPECT_EQ(SaveData::CrossHitCount.Get(), 1);
}

TEST(Statistics, AnAceBelongsToItsOwnPoint) {
  OperationMonitor monitor;
  monitor.EnemyServeCheck();  // A return that goes out.
  monitor.ServeReturnAdd();
  monitor.ResetAction(false);
  monitor.ServeAdd();  // An ace.
  monitor.ResetAction(true);
  EXPECT_EQ(SaveData::ServeReturnAceCount.Get(), 0);

  monitor.EnemyServeCheck();  // A return ace.
  monitor.ServeReturnAdd();
  monitor.ResetAction(true);
  monitor.ServeAdd();  // A serve that comes back.
  monitor.NonAce();
  monitor.ResetAction(true);
  EXPECT_EQ(SaveData::ServiceAceCount.Get(), 1);
  EXPECT_EQ(SaveData::ServeReturnAceCount.Get(), 1);
  EXPECT_EQ(SaveData::ServeReturnCount.Get(), 2);
}

TEST(Statistics, TheMeanRallyGoesIntoARingOfTen) {
  OperationMonitor monitor;
  SaveData::RallyAverageNumber = 9;
  monitor.BattleEnd();  // Nothing was played.
  // 12 hits over the three rallies that had any give 4; counting the empty one would give 3. The
  // mean lands in slot 9, so the number wraps to 0.
  for (int hits : {3, 0, 5, 4}) {
    for (int i = 0; i < hits; ++i) monitor.RallyAdd();
    monitor.ResetAction(false);
  }
  monitor.BattleEnd();
  EXPECT_EQ(SaveData::RallyAverageLoad(9), 4);
  EXPECT_EQ(SaveData::RallyAverageNumber.Get(), 0);
}
