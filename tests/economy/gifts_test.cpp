/*
 * Checks which gifts are paid into the coin and point balances, which are refused, and that a
 * refusal is logged. Each case resets both balances and the refusal counter, then runs the grant
 * and the worth check on the same input.
 */
#include <gmock/gmock.h>

#include <limits>

#include "data/save_data.h"
#include "economy/presents/gift.h"
#include "engine/core/log.h"

namespace {

TEST(Gifts, PayOnlyAmountsThatARealServerCouldSendAndStopAtTheCap) {
  // Static, so that the listener can reach it without a capture.
  static int refusals = 0;
  Log::Listen([](Log::Level, std::string_view entry) { refusals += entry.starts_with("Refusing a grant"); });
  constexpr int kMost = std::numeric_limits<int>::max();
  // The largest amount paid is 9,999,999; one more is refused, as are zero and negative amounts.
  const struct {
    int amount;
    bool paid;
    bool malformed = false;  // A number of the row did not fit.
  } cases[] = {{0, false},          {-1, false},    {1, true},       {9'999'999, true},
               {10'000'000, false}, {kMost, false}, {5, false, true}};
  for (const auto [amount, paid, malformed] : cases) {
    for (const int item : {Gift::kCoins, Gift::kPoints}) {
      SCOPED_TRACE(testing::Message() << amount << " of item " << item << (malformed ? " in a malformed row" : ""));
      SaveData::CoinCount = 10;
      // One below the limit, so a grant of 1 lands on it exactly and 9,999,999 has to stop there.
      SaveData::PointCount = kMost - 1;
      refusals = 0;
      EXPECT_EQ(Gift::Grant(item, amount, malformed), paid);
      EXPECT_EQ(Gift::IsWorthSomething(item, amount, malformed), paid);
      // Counts over both calls above: a refused gift logs one entry between them, not two.
      EXPECT_EQ(refusals, paid ? 0 : 1);
      EXPECT_EQ(SaveData::CoinCount.Get(), item == Gift::kCoins && paid ? 10 + amount : 10);
      EXPECT_EQ(SaveData::PointCount.Get(), item == Gift::kPoints && paid ? kMost : kMost - 1);
    }
  }
}

TEST(Gifts, AnItemThatPaysNoBalanceGivesNothingAndIsNoRefusal) {
  SaveData::CoinCount = 10;
  for (const int item : {0, 3, 4}) {
    EXPECT_TRUE(Gift::Grant(item, 100, false)) << item;
    // For these items a negative amount is no refusal, but a malformed row still is.
    EXPECT_FALSE(Gift::IsRefused(item, -1, false)) << item;
    EXPECT_TRUE(Gift::IsRefused(item, 100, true)) << item;
  }
  EXPECT_EQ(SaveData::CoinCount.Get(), 10);
  EXPECT_EQ(SaveData::PointCount.Get(), 0);
}

}  // namespace
