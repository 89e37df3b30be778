/*
 * Titles a stage and raises the stored MaxClearStage to StageNum, never lowering it.
 */
#include "data/stage_mst.h"

#include "data/save_data.h"

std::string StageMst::Title(int number) { return "Stage " + std::to_string(number); }

void StageMst::StageMaxClearCheck() {
  if (SaveData::MaxClearStage < StageNum) SaveData::MaxClearStage = StageNum;
}
