/*
 * Gathers name, flag and racket picture for either side, from the save data for the player and
 * from the roster for the opponent, so that panels and results can show both alike.
 */
#include "scenes/match/contender.h"

#include "data/mst_data.h"
#include "data/save_data.h"
#include "match/models/racket_model_manager.h"
#include "scenes/kit/elements.h"
#include "shell/text/local_names.h"

Contender PlayerContender() {
  return {SaveData::UserName.Get(), RacketModelManager::FlagOf(SaveData::CountrySelect),
          RacketModelManager::RacketImages().at(SaveData::PlayerSelectRacket)};
}

Contender OpponentContender(int enemyNumber) {
  const EnemyMst& enemy = MstData::EnemyMsts.at(enemyNumber);
  // The racket picture is found by the entry's materialNumber, not by its index in the roster.
  return {LocalName(enemy), RacketModelManager::FlagOf(enemy.country),
          RacketModelManager::RacketImages().at(enemy.materialNumber)};
}

void AddFlagAndName(Node& row, const Contender& contender, Color color) {
  AddImage(row, contender.flag, {34, 28});
  Grow(AddLabel(row, contender.name, Theme::kBody, color, Align::Left).GetNode());
}
