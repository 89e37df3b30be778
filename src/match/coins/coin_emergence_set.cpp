/*
 * Creates coins from the template and hands each the ball and this set, through which the coins
 * share the taken cells and the count.
 */
#include "match/coins/coin_emergence_set.h"

#include "data/server_save.h"
#include "engine/core/random.h"
#include "match/coins/coin_hit.h"

void CoinEmergenceSet::DrawTableCoin(int gimmickNumber, int lots) {
  if (!coinObje && Random::Range(0, lots) <= ServerSave::CoinEmergencePercent) coinObje = CoinIns(gimmickNumber, false);
}

void CoinEmergenceSet::PlaceVideoCoins(int gimmickNumber) {
  // Frees the cells of the last batch; otherwise its columns would still count as taken when the
  // new coins draw theirs.
  massList = {};
  for (int i = 0; i < videoCoin; ++i) CoinIns(gimmickNumber, true);
}

CoinHit& CoinEmergenceSet::CoinIns(int gimmickNumber, bool nonOverlap) {
  CoinHit& coin = coinHit(GetNode());
  coin.CoinSet(*ball, *this, gimmickNumber, nonOverlap);
  return coin;
}
