/*
 * Lets the player choose an opponent, a difficulty and a points preset, then starts the battle.
 * Start restores the last choices and builds one page of buttons, which are refilled for whichever
 * page is shown. Paging changes tagNumber but not enemyNumber, so the chosen opponent survives it.
 * BattleStart hands the opponent and the rules over in statics before it loads the game scene.
 */
#include "menus/level/level_select_manager.h"

#include <fmt/format.h>

#include "data/mst_data.h"
#include "data/save_data.h"
#include "economy/rackets/racket_select_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "match/flow/play_game_controller.h"
#include "match/opponent/enemy_racket.h"
#include "menus/list/row_highlight.h"
#include "menus/rule_presets.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/navigation/scene_change.h"
#include "shell/sound/sound_manager.h"
#include "shell/text/local_names.h"
#include "text/battle_menus.h"

namespace {

constexpr int kPageSize = MstData::kLevelsPerGate;
// Pages count from 0, so this is the number of whole pages less one.
constexpr int kLastPage = MstData::kEnemyCount / kPageSize - 1;
// Earlier pages have no entry in LevelLock, whose first entry belongs to this page.
constexpr int kFirstGatedPage = MstData::kLeagueSize / kPageSize;
constexpr int kHardest = 2;

constexpr auto& stagePointNumber = kRulePresets;

/// One step up or down, round the ring from 0 to `maxNumber`.
int UpDownSet(int changeNumber, int maxNumber, bool up) {
  // Going down adds the maximum instead of taking one away, so the sum stays positive: with a
  // maximum of 2, 0 goes down to 2 and 2 goes up to 0.
  return (changeNumber + (up ? 1 : maxNumber)) % (maxNumber + 1);
}

}  // namespace

void LevelSelectNode::LevelButtonSet(int level, bool lockCheck) {
  battleLevel = level - 1;
  levelText->SetText(std::to_string(level));
  // The saved value works as a count here: a value of 2 shows the first two medals.
  for (int i = 0; i < std::ssize(medals); ++i) medals[i]->SetActive(i < SaveData::LevelSelectClearLoad(level));
  lockImage->SetActive(lockCheck);
}

void LevelSelectNode::EnemySet() const { manager->EnemySet(battleLevel); }

void LevelSelectManager::Start() {
  OldMainManager::NewSceneBackAction(TitleButton);
  SoundManager::PlayMenuBgm();
  Initialize();
}

void LevelSelectManager::Initialize() {
  if (SaveData::FirstFreeBattle == 0) {
    // Set even when the dialog is not shown, so a save that already has battles does not get the
    // tutorial later.
    SaveData::FirstFreeBattle = 1;
    if (SaveData::FreeBattleCountRecord == 0) OldMainManager::DialogActive(true, tutorialDialog);
  }
  // Read before the page is filled, because IsLocked depends on it.
  medalCount = SaveData::MedalTotal();
  medalCountText->SetText(std::to_string(medalCount));
  difficulty = SaveData::CPUBattleSelectDifficulty;
  pointsSetNumber = SaveData::CPUBattleSelectPoins;

  // The buttons must exist before EnemySelectButtonChange, which indexes a full page of them.
  for (int i = 0; i < kPageSize; ++i)
    enemySelectNodes.emplace_back(enemySelectOriginal(*enemySelectParent))->manager = this;
  enemyNumber = SaveData::LastCPUBattleEnemy;
  // The division rounds down, which opens the page that holds the last opponent.
  tagNumber = enemyNumber / kPageSize;
  EnemySelectButtonChange();
  DifficultySelectSet();
  PointsSet();
}

void LevelSelectManager::EnemySet(int number) {
  enemyNumber = number;
  // When the chosen opponent is on another page, no button matches and none is highlighted.
  for (const auto& node : enemySelectNodes) node->highlight->selected = node->battleLevel == enemyNumber;
  vsText->SetText(
      Localization::Format(Text::LevelAgainst, enemyNumber + 1, LocalName(MstData::EnemyMsts[enemyNumber])));
  // The page on show does not matter, but a level behind a gate is not played before the gate opens: a damaged or
  // transferred save may have left one selected.
  startButton->interactable = !IsLocked(enemyNumber / kPageSize);
}

void LevelSelectManager::EnemyTagNumberUpDown(bool up) {
  tagNumber = UpDownSet(tagNumber, kLastPage, up);
  EnemySelectButtonChange();
}

void LevelSelectManager::DifficultyUpDown(bool up) {
  difficulty = UpDownSet(difficulty, kHardest, up);
  DifficultySelectSet();
}

void LevelSelectManager::PointSetUpDown(bool up) {
  // UpDownSet takes the highest index, not the number of presets.
  pointsSetNumber = UpDownSet(pointsSetNumber, static_cast<int>(stagePointNumber.size()) - 1, up);
  PointsSet();
}

void LevelSelectManager::BattleStart() const {
  EnemyRacket::setNumber = enemyNumber;
  EnemyRacket::aiNumberSet = true;
  GameControllerBase::LevelSelectGame = true;
  PlayGameController::WinSetPoint = stagePointNumber[pointsSetNumber].points;
  PlayGameController::SetCount = stagePointNumber[pointsSetNumber].games;
  // Counts battles as they start, whatever their outcome.
  SaveData::FreeBattleCountRecord += 1;
  SceneChange::FadeCanvasGroup(SceneName::Game);
}

void LevelSelectManager::RacketSelectButton() {
  RacketSelectManager::BackSceneSet(SceneName::LevelSelect);
  SceneChange::FadeCanvasGroup(SceneName::RacketSelect);
}

void LevelSelectManager::TitleButton() { SceneChange::FadeCanvasGroup(SceneName::Title); }

void LevelSelectManager::EnemySelectButtonChange() {
  const bool locked = IsLocked(tagNumber);
  const int firstLevel = tagNumber * kPageSize + 1;
  levelText->SetText(fmt::format("{}～{}", firstLevel, firstLevel + kPageSize - 1));
  // The flag serves as the index: 0 for an open page, 1 for a locked one.
  levelText->color = levelTextColors[locked];
  for (int i = 0; i < kPageSize; ++i) {
    enemySelectNodes[i]->LevelButtonSet(firstLevel + i, locked);
    // The buttons are reused between pages, so the look is taken at once. Levels start at 1 and
    // opponents at 0, hence the one added.
    enemySelectNodes[i]->highlight->Snap(firstLevel + i == enemyNumber + 1);
  }
  // Comes after the loop because it compares the battleLevel that each button has just been given.
  EnemySet(enemyNumber);

  lockParent->SetActive(locked);
  // Must come before the lookup below: on a page without a gate the index would be negative.
  if (!locked) return;
  const int need = MstData::LevelLock[tagNumber - kFirstGatedPage];
  openMedalCountText->SetText(std::to_string(need) + Text::MedalsUnit());
  remainingCountText->SetText(std::to_string(need - medalCount) + Text::MedalsUnit());
}

void LevelSelectManager::DifficultySelectSet() const {
  difficultyText->SetText(LocalDifficulty(difficulty));
  SaveData::CPUBattleSelectDifficulty = difficulty;
}

void LevelSelectManager::PointsSet() const {
  pointSetText->SetText(stagePointNumber[pointsSetNumber].Describe());
  SaveData::CPUBattleSelectPoins = pointsSetNumber;
}

// Compares the index of the page's first level with the number of open levels. If two pages' worth
// are open, page 1 starts below that number and is open, while page 2 starts right at it and is
// locked.
bool LevelSelectManager::IsLocked(int page) const { return page * kPageSize >= MstData::OpenLevelCount(medalCount); }
