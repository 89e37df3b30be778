/*
 * Works out who stands on a row from the number of beaten opponents alone, without storing an
 * order.
 */
#include "menus/ranking/ladder.h"

#include <algorithm>

#include "data/mst_data.h"
#include "data/racket_data.h"

namespace {

constexpr int kLeagueSize = MstData::kLeagueSize;

std::optional<int> PrizeForBeating(int enemyNumber) {
  const auto& wins = RacketData::UnLockNumber;
  const auto found = std::ranges::find(wins, enemyNumber + 1);
  if (found == wins.end()) return std::nullopt;
  return static_cast<int>(found - wins.begin());
}

}  // namespace

// With 100 to a league and 30 beaten, this is row 70 of the first league. 130 beaten would give
// -30, which is held at the top row.
int Ladder::PlayerRow() const { return std::max((league + 1) * kLeagueSize - beaten, 0); }

Rung Ladder::RungAt(int row) const {
  const int playerRow = PlayerRow();
  // Who stood on this row before the player climbed past and pushed them one down.
  const int home = (league + 1) * kLeagueSize - 1 - row;
  if (row < playerRow) return {.enemyNumber = home, .canFight = row == playerRow - 1, .prize = PrizeForBeating(home)};
  // On the top row home + 1 would leave the league, so the opponent just below is named instead.
  if (row == playerRow) return {.enemyNumber = row == 0 ? home : home + 1, .isPlayer = true, .prize = {}};
  return {.enemyNumber = home + 1, .canFight = true, .prize = {}};
}
