/*
 * Ties the ladder to the recycled list. Start picks the league from the save, and each change of
 * league builds a new Ladder, refills the list and stores the choice. In every frame the rows are
 * recycled first and then updated; the centred one writes vsNumber, which names the opponent on
 * the label and is handed to the match by BattleStart.
 */
#include "menus/ranking/ranking_manager.h"

#include "data/mst_data.h"
#include "data/save_data.h"
#include "economy/rackets/racket_select_manager.h"
#include "engine/ui/label.h"
#include "match/flow/game_controller_base.h"
#include "match/flow/play_game_controller.h"
#include "match/opponent/enemy_racket.h"
#include "menus/list/row_recycler.h"
#include "menus/preview/opponent_preview.h"
#include "menus/ranking/ranking.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/navigation/scene_change.h"
#include "shell/sound/sound_manager.h"
#include "shell/text/local_names.h"
#include "text/stage_menus.h"

void RankingManager::Start() {
  OldMainManager::NewSceneBackAction(TitleButton);
  SoundManager::PlayMenuBgm();
  Initialize();
}

void RankingManager::Initialize() {
  PlayGameController::GimmickGame = false;
  GameControllerBase::StageGame = false;

  if (SaveData::FirstWorldTour == 0) {
    SaveData::FirstWorldTour = 1;
    // Someone who has already played ranked matches is not shown the tutorial, but the visit is
    // still marked as the first.
    if (SaveData::RankingPlayCount == 0) OldMainManager::DialogActive(true, rankingTutorialDialog);
  }
  if (SaveData::UserDataSet == 0) OldMainManager::DialogActive(true, userSettingDialog);

  const bool secondLeagueOpen = SaveData::PlayerRankingNumber >= MstData::kLeagueSize;
  // A closed second league has no row for the player and no switch to leave it by.
  strongMode = secondLeagueOpen && SaveData::WorldModeSelect == 1;
  modeChangeObjes[0]->SetActive(!secondLeagueOpen);
  modeChangeObjes[1]->SetActive(secondLeagueOpen);
  WorldChangeAction();
}

void RankingManager::ModeChange() {
  strongMode = !strongMode;
  WorldChangeAction();
}

void RankingManager::WorldChangeAction() {
  RankingSet();
  onLeagueShown(League());
  PlayGameController::TableColorNumber = League();
  SaveData::WorldModeSelect = League();
}

void RankingManager::RankingSet() {
  const Ladder ladder(League(), SaveData::PlayerRankingNumber);
  // The ladder is captured by value because the list keeps this function long after RankingSet has
  // returned.
  list->fill = [this, ladder](int slot, int row) {
    rankingNodeList.at(slot)->RankingInitialize(row, ladder.RungAt(row), row == list->CentredRow());
  };
  list->Reset(Ladder::nodeMaxCount);
  // Needs the row count from Reset, and has to come before Recycle, which chooses the rows to fill
  // from the position set here.
  list->CentreOn(ladder.PlayerRow());
  list->Recycle();
}

void RankingManager::UserSettingChanged() const { list->Refill(); }

void RankingManager::Update() {
  list->Recycle();
  // Runs after Recycle, so that each node already holds its new row when it is compared with the
  // centred one.
  for (const auto& node : rankingNodeList) node->RankingNodeUpdate(list->CentredRow(), *preview);
  // namedOpponent starts at -1, so the first frame writes the label as well; after that it is
  // rewritten only on a change.
  if (std::exchange(namedOpponent, vsNumber) != vsNumber) {
    vsText->SetText(Localization::Format(Text::AgainstOpponent, LocalName(MstData::EnemyMsts.at(vsNumber))));
  }
}

void RankingManager::BattleStart() {
  EnemyRacket::setNumber = vsNumber;
  EnemyRacket::aiNumberSet = true;
  SaveData::RankingPlayCount += 1;
  SaveData::WorldTourBattleCountRecord += 1;
  SceneChange::FadeCanvasGroup(SceneName::Game);
}

void RankingManager::RacketSelect() {
  RacketSelectManager::BackSceneSet(SceneName::Ranking);
  SceneChange::FadeCanvasGroup(SceneName::RacketSelect);
}

void RankingManager::TitleButton() { SceneChange::FadeCanvasGroup(SceneName::Title); }
