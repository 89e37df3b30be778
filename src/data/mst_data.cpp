#include "data/mst_data.h"

#include <algorithm>

#include "data/table_builders.h"

// The roster is made from the catalogue, so the order matters.
const MstData::Catalogue MstData::RacketMsts = BuildCatalogue();
const MstData::Roster MstData::EnemyMsts = BuildRoster(RacketMsts);
const MstData::Course MstData::StageMsts = BuildCourse();

int MstData::OpenLevelCount(int medals) {
  const auto gatesMet = std::ranges::upper_bound(LevelLock, medals) - LevelLock.begin();
  return kLeagueSize + kLevelsPerGate * static_cast<int>(gatesMet);
}
