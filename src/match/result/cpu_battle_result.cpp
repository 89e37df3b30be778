/*
 * Adds medals to the result of a computer battle. A win compares the difficulty played with the
 * best one stored for the level, saves any gain, and lights the images of the new medals; the
 * ceremony then shows them while the buttons stay hidden.
 */
#include "match/result/cpu_battle_result.h"

#include "data/mst_data.h"
#include "data/save_data.h"
#include "engine/scene/node.h"
#include "match/opponent/enemy_racket.h"
#include "menus/level/level_select_manager.h"
#include "text/result.h"

namespace {
int Level() { return EnemyRacket::setNumber + 1; }
}  // namespace

void CPUBattleResult::ResultStart(bool winIsPlayer) {
  // First, since a new medal may open the next level.
  const bool newMedal = winIsPlayer && MedalCheck(Level());
  Result::ResultStart(winIsPlayer);
  if (newMedal) StartRoutine(MedalCeremony());
}

std::string CPUBattleResult::Heading() const { return Localization::Format(Text::CpuLevel, Level()); }

bool CPUBattleResult::HasNextLevel() const { return Level() < MstData::OpenLevelCount(SaveData::MedalTotal()); }

/// Grants the medal of the difficulty played and those below it, and answers whether any was new.
bool CPUBattleResult::MedalCheck(int level) const {
  const int best = SaveData::LevelSelectClearLoad(level);
  // Also the number of medals earned: with best 1 and difficulty 2, earned is 3, and the colours 1
  // and 2 are new.
  const int earned = LevelSelectManager::difficulty + 1;
  if (earned <= best) return false;
  SaveData::LevelSelectClearRecord(level, earned);
  for (int color = 0; color < std::ssize(medalImages); ++color) {
    const bool isNew = color >= best && color < earned;
    if (isNew) SaveData::MedalCountSaveRecord(color, SaveData::MedalCountSaveLoad(color) + 1);
    medalImages[color]->SetActive(isNew);
  }
  return true;
}

Routine CPUBattleResult::MedalCeremony() const {
  buttonsParent->Hide();
  medalGetDialog->Show();
  co_await Seconds(kRevealTime);
  medalDialogParent->Show();
  co_await Seconds(1);
  touchArea->Show();
  co_await Seconds(4);
  // After an early close this just repeats the same Hide and Show.
  MedalClose();
}

void CPUBattleResult::MedalClose() const {
  medalGetDialog->Hide();
  buttonsParent->Show();
}
