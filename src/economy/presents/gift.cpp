/*
 * Checks a grant's item, amount and row, and credits the coins or points that pass. Grant tests
 * for refusal first, so its false means refused, while true can also mean that there was nothing
 * to pay.
 */
#include "economy/presents/gift.h"

#include "data/save_data.h"
#include "engine/core/log.h"
#include "online/request/amount.h"

namespace {

constexpr int kLeastGrant = 1;

}  // namespace

bool Gift::IsGranted(int item) { return item == kCoins || item == kPoints; }

bool Gift::IsWorthSomething(int item, int amount, bool malformed) {
  return !malformed && IsGranted(item) && QL::IsSensibleAmount(amount, kLeastGrant);
}

bool Gift::IsRefused(int item, int amount, bool malformed) {
  if (malformed) {
    Log::Warn("Refusing a grant of item {}, since a number of its row is missing or does not fit", item);
    return true;
  }
  if (!IsGranted(item) || QL::IsSensibleAmount(amount, kLeastGrant)) return false;
  Log::Warn("Refusing a grant of {} of item {}, which is not from {} to {}", amount, item, kLeastGrant,
            QL::kLargestAmount);
  return true;
}

bool Gift::Grant(int item, int amount, bool malformed) {
  if (IsRefused(item, amount, malformed)) return false;
  // Past the refusal, only an item that is not granted stops here: item 3 returns true with
  // nothing paid.
  if (!IsWorthSomething(item, amount, malformed)) return true;
  (item == kCoins ? SaveData::CoinCount : SaveData::PointCount) += amount;
  Store::Save();
  return true;
}
