#include "economy/rackets/racket_select_parameter.h"

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "economy/rackets/racket_select_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/list/row_highlight.h"
#include "text/common.h"

namespace {

/// Rows further than this from the centre are out of sight, and switch their content off.
constexpr float kCullingDistance = 400;

}  // namespace

void RacketSelectParameter::RacketSelectButton() {
  manager->TouchScrollSet(number);
  manager->Select();
}

void RacketSelectParameter::Refresh(bool owned) {
  const RacketModelData& racket = MstData::RacketMsts.at(number);
  const bool byProgress = racket.getType == RacketModelData::kByProgress;
  setOn = owned;
  racketImage->color = Color::Grey(owned ? 1 : 0.1f);
  details->SetActive(owned);
  levelText->SetText(byProgress ? ""
                                : Localization::Format(Text::LevelNumber, SaveData::RacketLevelLoad(racket.racketID)));
  lockImage->SetActive(!owned);
  gachaLock->SetActive(!owned && !byProgress);
  worldLock->SetActive(!owned && byProgress);
  stageLock->SetActive(!owned && byProgress);
  if (byProgress) ShowLockReason();
}

void RacketSelectParameter::ShowLockReason() {
  // The progress rackets lead the catalogue, so a racket's index is also its place among them.
  worldOpenRankText->SetText(std::to_string(MstData::kEnemyCount - RacketData::UnLockNumber.at(number) + 1));
  stageOpenRackText->SetText(std::to_string(RacketData::UnLockNumberStage.at(number)));
}

void RacketSelectParameter::CentreCheck() {
  const float distance = std::abs(GetNode().ToLocal(canvasFrame->Position()).y);
  const bool inScreen = distance < kCullingDistance;
  nodeParent->SetActive(inScreen);

  // Rows that the automatic scroll passes over do not take the details from the one that it is heading for.
  const bool centred = distance < GetNode().size.y / 2 && (setRacket || !manager->TouchScroll());
  if (centred && !setRacket) manager->RacketSelect(number);
  setRacket = centred;
  highlight->selected = setRacket && setOn;
}
