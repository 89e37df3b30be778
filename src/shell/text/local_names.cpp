#include "shell/text/local_names.h"

#include "data/enemy_mst.h"
#include "data/racket_model_data.h"
#include "shell/text/language.h"

std::string LocalName(const EnemyMst& enemy) { return Language::Pick(enemy.nameJPN, enemy.nameENG, enemy.nameCHN); }

std::string LocalName(const RacketModelData& racket) {
  return Language::Pick(racket.name, racket.nameEng, racket.nameChn);
}

std::string LocalName(Country country) {
  const CountryInfo& info = InfoOf(country);
  return Language::Pick(info.nameJPN, info.nameENG, info.nameCHN);
}

std::string LocalRank(const EnemyMst& enemy) { return Language::Pick(enemy.rank, enemy.rankEng, enemy.rankChn); }
