#pragma once

#include "data/save_data.h"

/// The server's numbers for what a present or an offer can give.
namespace Gift {

inline constexpr int kCoins = 1;
inline constexpr int kPoints = 2;

/// Whether granting this would give the player anything.
inline bool IsWorthSomething(int item, int amount) { return (item == kCoins || item == kPoints) && amount > 0; }

/// Saves as well, since the gift will not be given again.
inline void Grant(int item, int amount) {
  if (!IsWorthSomething(item, amount)) return;
  (item == kCoins ? SaveData::CoinCount : SaveData::PointCount) += amount;
  Store::Save();
}

}  // namespace Gift
