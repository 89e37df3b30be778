/*
 * Turns ranks into meter fills by dividing each by the highest value found in the opponent and
 * racket tables. A locked entry, the player and an opponent differ only in where the ranks come
 * from.
 */
#include "menus/preview/parameter_check.h"

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "engine/scene/node.h"
#include "engine/ui/box.h"

namespace {

// Takes the maximum of each stat on its own, so the result may mix several rows: power from one
// racket, spin from an opponent.
RacketRanks MaxRanks() {
  RacketRanks best{};
  const auto raiseTo = [&](const auto& row) {
    best = {std::max(best.power, row.power), std::max(best.spin, row.spin), std::max(best.stamina, row.stamina),
            std::max(best.control, row.control)};
  };
  std::ranges::for_each(MstData::EnemyMsts, raiseTo);
  std::ranges::for_each(MstData::RacketMsts, raiseTo);
  return best;
}

}  // namespace

void ParameterCheck::ParameterCheckButton(int aiNumber, bool isPlayer, bool isLock) {
  ShowQuestionMarks(isLock);
  if (isLock) {
    FillMeters({});
  } else if (isPlayer) {
    FillMeters({RacketData::powerRank, RacketData::spinRank, RacketData::staminaRank, RacketData::controlRank});
  } else {
    const EnemyMst& enemy = MstData::EnemyMsts.at(aiNumber);
    FillMeters({enemy.power, enemy.spin, enemy.stamina, enemy.control});
  }
}

void ParameterCheck::ShowQuestionMarks(bool shown) {
  for (const Ref<Node>& mark : paraQuestionMarks) mark->SetActive(shown);
}

void ParameterCheck::FillMeters(const RacketRanks& ranks) {
  // Worked out once, at the first fill, so both tables must be loaded by then and later changes to
  // them have no effect here.
  static const RacketRanks full = MaxRanks();
  powerPara->fillAmount = Clamp01(ranks.power / full.power);
  spinPara->fillAmount = Clamp01(ranks.spin / full.spin);
  controlPara->fillAmount = Clamp01(ranks.control / full.control);
  staminaPara->fillAmount = Clamp01(ranks.stamina / full.stamina);
}
