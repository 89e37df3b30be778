#pragma once

#include "data/mst_data.h"

/// Who an opponent is. All of them are invented.
struct OpponentName {
  Country country;
  const char *japanese, *english, *chinese;
};

/// By opponent id.
extern const std::array<OpponentName, MstData::kEnemyCount> kOpponentNames;
