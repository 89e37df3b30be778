/*
 * Finds how game data is shown in the current language, by two routes: data with three parallel
 * fields goes through `Language::Pick`, and fixed words come from the text table through their
 * keys.
 */
#include "shell/text/local_names.h"

#include <array>

#include "data/enemy_mst.h"
#include "data/racket_model_data.h"
#include "shell/text/language.h"
#include "text/common.h"
#include "text/match.h"

std::string LocalName(const EnemyMst& enemy) { return Language::Pick(enemy.nameJPN, enemy.nameENG, enemy.nameCHN); }

std::string LocalName(const RacketModelData& racket) {
  return Language::Pick(racket.name, racket.nameEng, racket.nameChn);
}

std::string LocalName(Country country) {
  const CountryInfo& info = InfoOf(country);
  return Language::Pick(info.nameJPN, info.nameENG, info.nameCHN);
}

std::string LocalRank(const EnemyMst& enemy) { return Language::Pick(enemy.rank, enemy.rankEng, enemy.rankChn); }

std::string LocalDifficulty(int difficulty) {
  constexpr std::array kNames{Text::Easy, Text::Normal, Text::Hard, Text::LevelExpert, Text::LevelMaster};
  return kNames.at(difficulty)();
}

std::string LocalTableName(int gimmickNumber) {
  constexpr std::array kNames{Text::TableHole, Text::TableSlide, Text::TableForeHole, Text::TableSlope,
                              Text::TableHit,  Text::TableMove,  Text::TableFallOut};
  // Tables count from 1, so 3 gives index 2, `TableForeHole`. For 0 the index wraps to a huge one,
  // and `at` throws as it does for 8.
  return kNames.at(gimmickNumber - 1)();
}

// Only 1 takes the singular; 0 takes the same word as 2.
std::string GamesUnit(int games) { return games == 1 ? Text::OneGameUnit() : Text::GamesUnit(); }
