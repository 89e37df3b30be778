/*
 * Stores the values that exist once per racket, stage, level, medal colour or rally slot. Each
 * accessor builds a Pref for the indexed key on the spot, then reads it by conversion or writes it
 * by assignment, so nothing is cached here.
 */
#include "data/save_data.h"

#include "data/mst_data.h"
#include "data/racket_data.h"

namespace {

// The index follows the key directly: medal colour 2 is kept under "MedalCountSave2". Changing a
// base key or the numbering would leave values already saved out of reach.
std::string Indexed(const char* baseKey, int index) { return baseKey + std::to_string(index); }

Pref<int> RacketOpenCheck(int racketID) { return Pref<int>(Indexed("RacketOpenCheckSave", racketID)); }
Pref<int> RacketLevel(int racketID) { return {Indexed("RacketLevelSave", racketID), 0, {0, RacketData::maxLevel}}; }
Pref<int> StageClear(int stageNumber) { return Pref<int>(Indexed("StageClearSave", stageNumber)); }
// 0 is no medal and 3 the highest value.
Pref<int> LevelSelectClear(int level) { return {Indexed("LevelSelectClearSave", level), 0, {0, 3}}; }
Pref<int> MedalCount(int medalColor) { return {Indexed("MedalCountSave", medalColor), 0, {0, MstData::kEnemyCount}}; }
Pref<float> RallyAverage(int saveNumber) { return Pref<float>(Indexed("RallyAverageSave", saveNumber)); }

}  // namespace

int SaveData::RacketOpenLoad(int racketID) { return RacketOpenCheck(racketID); }
void SaveData::RacketOpenRecord(int racketID, int value) { RacketOpenCheck(racketID) = value; }

int SaveData::RacketLevelLoad(int racketID) { return RacketLevel(racketID); }
void SaveData::RacketLevelRecord(int racketID, int value) { RacketLevel(racketID) = value; }

int SaveData::StageClearLoad(int stageNumber) { return StageClear(stageNumber); }
void SaveData::StageClearRecord(int stageNumber, int value) { StageClear(stageNumber) = value; }

int SaveData::LevelSelectClearLoad(int level) { return LevelSelectClear(level); }
void SaveData::LevelSelectClearRecord(int level, int value) { LevelSelectClear(level) = value; }

int SaveData::MedalCountSaveLoad(int medalColor) { return MedalCount(medalColor); }
void SaveData::MedalCountSaveRecord(int medalColor, int value) { MedalCount(medalColor) = value; }

float SaveData::RallyAverageLoad(int saveNumber) { return RallyAverage(saveNumber); }
void SaveData::RallyAverageRecord(int saveNumber, float value) { RallyAverage(saveNumber) = value; }

// A level counts under its own medal colour and under each lesser one, so a single level can add
// up to 3. With each count held to 200, the total can reach 600, more than there are levels.
int SaveData::MedalTotal() { return MedalCountSaveLoad(0) + MedalCountSaveLoad(1) + MedalCountSaveLoad(2); }

std::string SaveData::MaxMedal() {
  const auto count = [](int medalColor) { return std::to_string(MedalCountSaveLoad(medalColor)); };
  return count(0) + "_" + count(1) + "_" + count(2);
}
