/*
 * Fills a row of the stage list from its stage data and the save, and keeps the stage id so that
 * NodeUpdate can tell in each frame whether the row is the selected one.
 */
#include "menus/stage/stage_select_node.h"

#include <algorithm>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match/models/racket_model_manager.h"
#include "menus/list/row_highlight.h"

namespace {

/// Progress rackets are earned in order, so every one from the first that is missing is still to come.
bool EarnsARacket(int stageNumber) {
  const RacketModelData* next = RacketData::NextProgressRacket();
  if (!next) return false;
  // If the next racket has id 3, the first two entries are skipped and the search starts at index
  // 2. The table needs an entry for every earlier racket, or the start would lie past its end.
  const int racketOpenCount = next->racketID - 1;
  const auto& stages = RacketData::UnLockNumberStage;
  return std::find(stages.begin() + racketOpenCount, stages.end(), stageNumber) != stages.end();
}

}  // namespace

int ShownOpponent(const StageMst& stage) {
  return stage.stageType == StageMst::StageType::TrainingStage ? 0 : stage.enemyNumber;
}

void StageSelectNode::SelectNodeSet(const StageMst& stage, Sprite picture, bool isSelected) {
  stageID = stage.stageID;
  // The clear records and the racket table go by this number, which starts at 1, not by the id.
  const int stageNumber = stageID + 1;
  stageNumberText->SetText(StageMst::Title(stageNumber));
  tabelImage->sprite = std::move(picture);
  countryImage->sprite = RacketModelManager::FlagOf(MstData::EnemyMsts.at(ShownOpponent(stage)).country);

  const bool cleared = SaveData::StageClearLoad(stageNumber) == 1;
  nextUI->SetActive(!cleared);
  clearUI->SetActive(cleared);
  racketOpenImage->SetActive(EarnsARacket(stageNumber));
  highlight->Snap(isSelected);
}

void StageSelectNode::NodeUpdate(int selectStageID) { highlight->selected = stageID == selectStageID; }
