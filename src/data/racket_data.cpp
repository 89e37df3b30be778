/*
 * Copies a racket's stats at its saved level into shared statics, which keep the old figures after
 * an upgrade until Load runs again. NextProgressRacket searches in catalogue order, which
 * therefore decides the next unlock.
 */
#include "data/racket_data.h"

#include "data/mst_data.h"
#include "data/save_data.h"

void RacketData::Load(const RacketModelData& racket) {
  const RacketRanks ranks = racket.RanksAt(SaveData::RacketLevelLoad(racket.racketID));
  id = racket.racketID;
  powerRank = ranks.power;
  spinRank = ranks.spin;
  staminaRank = ranks.stamina;
  controlRank = ranks.control;
}

const RacketModelData* RacketData::NextProgressRacket() {
  for (const RacketModelData& racket : MstData::RacketMsts) {
    if (racket.getType == RacketModelData::kByProgress && SaveData::RacketOpenLoad(racket.racketID) == 0)
      return &racket;
  }
  return nullptr;
}
