#include "data/stage_mst.h"

#include "data/save_data.h"

void StageMst::StageMaxClearCheck() {
  if (SaveData::MaxClearStage < StageNum) SaveData::MaxClearStage = StageNum;
}
