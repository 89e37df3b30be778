/*
 * Presents one rung of the ladder on a reusable row node. RankingInitialize stores the row and its
 * rung and writes what stays fixed until the next fill. RankingNodeUpdate then compares the stored
 * row with the centred one, and the row that matches feeds the preview and the shared vsNumber.
 */
#include "menus/ranking/ranking.h"

#include "data/mst_data.h"
#include "data/save_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/models/racket_model_manager.h"
#include "menus/list/row_highlight.h"
#include "menus/preview/opponent_preview.h"
#include "menus/preview/parameter_check.h"
#include "menus/ranking/ranking_manager.h"
#include "shell/text/local_names.h"
#include "text/stage_menus.h"

namespace {

/// Both leagues count their places from 1, so the first league's labels serve for both.
std::string PlaceLabel(int row) {
  // The list has one row more than the league has opponents, and the index below would be -1 for
  // it.
  if (row == MstData::kLeagueSize) return Text::LastPlace();
  return LocalRank(MstData::EnemyMsts.at(MstData::kLeagueSize - 1 - row));
}

Country CountryOf(const Rung& rung) {
  return rung.isPlayer ? SaveData::CountrySelect.Get() : MstData::EnemyMsts.at(rung.enemyNumber).country;
}

}  // namespace

void Ranking::RankingInitialize(int row, const Rung& standing, bool isCentred) {
  index = row;
  rung = standing;
  rankingNumberText->SetText(PlaceLabel(row));
  nameText->SetText(rung.isPlayer ? SaveData::UserName.Get() : LocalName(MstData::EnemyMsts.at(rung.enemyNumber)));
  countryImage->sprite = RacketModelManager::FlagOf(CountryOf(rung));

  selectLock->SetActive(!SelectOn());
  // A prize is an index from 0, while the saved racket ids start at 1. The mark goes once the
  // racket is open.
  RacketOpenImage->SetActive(rung.prize && SaveData::RacketOpenLoad(*rung.prize + 1) == 0);
  playerMark->SetActive(rung.isPlayer);
  // The player's own row can carry the same opponent number, and canFight, which is false there,
  // keeps the mark off it.
  nextMark->SetActive(rung.canFight && rung.enemyNumber == SaveData::PlayerRankingNumber);
  highlight->Snap(isCentred && SelectOn());
}

void Ranking::RankingNodeUpdate(int centredRow, OpponentPreview& preview) {
  highlight->selected = index == centredRow && SelectOn();
  if (index != centredRow) return;
  if (SelectOn()) RankingManager::vsNumber = rung.enemyNumber;
  const int racket =
      rung.isPlayer ? SaveData::PlayerSelectRacket.Get() : MstData::EnemyMsts.at(rung.enemyNumber).materialNumber;
  preview.parameterCheck->ParameterCheckButton(rung.enemyNumber, rung.isPlayer, !SelectOn());
  preview.SelectNodeChenge(racket, CountryOf(rung), !SelectOn());
}
