/*
 * Fills two bars for each of four stats, one from the plain rank and one with the saved level's
 * gains added.
 */
#include "menus/two_player/racket_status_check.h"

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "engine/ui/box.h"

void RacketStatusCheck::ParameterChenge(int racketNumber) const {
  const RacketModelData& racket = MstData::RacketMsts.at(racketNumber);
  // The level is looked up by the racket's own ID, not by its index in the list.
  const int level = SaveData::RacketLevelLoad(racket.racketID);
  const auto fill = [level](const Meter& meter, float rank, float perLevel, float fullScale) {
    meter.base->fillAmount = Clamp01(rank / fullScale);
    // At level 0 the second bar is empty. A rank of 4 gaining 0.5 a level fills 5 / fullScale at
    // level 2.
    meter.upgraded->fillAmount = level > 0 ? Clamp01((rank + perLevel * static_cast<float>(level)) / fullScale) : 0;
  };
  fill(power, racket.power, racket.powerUPVolume, RacketData::PowerMaxRank);
  fill(spin, racket.spin, racket.spinUPVolume, RacketData::PowerMaxRank);
  fill(control, racket.control, racket.controlUPVolume, RacketData::StaminaMaxRank);
  fill(stamina, racket.stamina, racket.staminaUPVolume, RacketData::StaminaMaxRank);
}
