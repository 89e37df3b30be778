/*
 * Passes each selection on to the globe, and to the racket model only when the racket number or
 * the lock state differs from the last call.
 */
#include "menus/preview/opponent_preview.h"

#include "data/mst_data.h"
#include "match/models/check_model_move.h"
#include "match/models/racket_model_manager.h"
#include "menus/preview/globe_motion.h"

void OpponentPreview::SelectNodeChenge(int number, Country country, bool isLock) {
  globe->CountryCheck(country);
  // Past the next line this means that only the lock state has changed.
  const bool materialOnly = number == modelCheckNumber;
  if (materialOnly && isLock == lockCheck) return;
  modelCheckNumber = number;
  lockCheck = isLock;

  const int model = MstData::RacketMsts.at(number).racketModelNumber;
  RacketModelManager::RacketModelSet(model, number, checkModelMove->GetRacketModelParent(), isLock, materialOnly);
  checkModelMove->PosChenge(model);
}

void OpponentPreview::Update() { checkModelMove->CheckModelMoveUpdate(); }
