/*
 * Fills the dialog for one racket, shows it, and runs a timed reveal that keeps touches blocked
 * until the racket has been in view for a second.
 */
#include "economy/rackets/racket_open_dialog.h"

#include "data/mst_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/models/racket_model_manager.h"
#include "shell/text/local_names.h"
#include "text/result.h"

void RacketOpenDialog::RacketGetSet(bool getIsWorldTour, int getNumber) {
  const RacketModelData& racket = MstData::RacketMsts.at(getNumber);
  getText->SetText(getIsWorldTour ? Text::RacketForRanking : Text::RacketForStage);
  nameText->SetText(LocalName(racket));
  for (int rarity = 0; rarity < std::ssize(rarityEffects); ++rarity) {
    rarityEffects[rarity]->SetActive(rarity == racket.rarity);
  }
  RacketModelManager::RacketImageSet(getNumber, *racketImage);

  GetNode().Show();
  // A reveal still running from an earlier racket would show the frame and lift the filter too
  // soon, so it is stopped first.
  StopAllRoutines();
  StartRoutine(Reveal());
}

Routine RacketOpenDialog::Reveal() const {
  frame->Hide();
  nonTouchFilter->Show();
  co_await Seconds(kRevealTime);
  frame->Show();
  co_await Seconds(1);
  nonTouchFilter->Hide();
}

void RacketOpenDialog::CloseDialog() const { GetNode().Hide(); }
