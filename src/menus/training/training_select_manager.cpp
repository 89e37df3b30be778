/*
 * Hands the chosen drill to the training scene through static fields, which are written before the
 * fade to that scene begins. The level buttons only change the stored level and the cost shown;
 * drill and level are combined when the player starts.
 */
#include "menus/training/training_select_manager.h"

#include "data/save_data.h"
#include "economy/rackets/racket_select_manager.h"
#include "economy/wallet/prices.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "menus/carousel/page_controller.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/navigation/scene_change.h"

void TrainingSelectManager::Start() {
  OldMainManager::NewSceneBackAction(TitleButton);
  // The flag is set as soon as the dialog opens, so leaving without playing a drill does not bring
  // it back.
  if (SaveData::TrainingPlayCount == 0 && SaveData::FirstTraining == 0) {
    OldMainManager::DialogActive(true, trainingTutorialDialog);
    SaveData::FirstTraining = 1;
  }
  PlayCheck();
}

void TrainingSelectManager::LevelSelectButton() const {
  const int selectNumber = pageController->GetPage();
  menu = static_cast<TrainingGameController::TrainingMenu>(selectNumber);
  TrainingGameController::trainingLevel = selectLevel;
  TrainingGameController::trainingCost = TrainingCost[selectLevel];
  // IDs run from 1, with three levels to a page: page 2 at level 1 gives 2 * 3 + 1 + 1 = 8.
  TrainingGameController::sendTrainingID = selectNumber * static_cast<int>(TrainingCost.size()) + selectLevel + 1;
  SaveData::TrainingPlayCount += 1;
  SceneChange::FadeCanvasGroup(SceneName::Training);
}

void TrainingSelectManager::RacketSelectButton() {
  RacketSelectManager::BackSceneSet(SceneName::TrainingSelect);
  SceneChange::FadeCanvasGroup(SceneName::RacketSelect);
}

void TrainingSelectManager::TitleButton() { SceneChange::FadeCanvasGroup(SceneName::Title); }

void TrainingSelectManager::SelectLevel(int level, std::string_view logEntry) {
  selectLevel = level;
  Log::Info("{}", logEntry);
  PlayCheck();
}

void TrainingSelectManager::PlayCheck() const { cost->Set(TrainingCost[selectLevel]); }

void TrainingSelectNode::LateUpdate() {
  constexpr float kFadeDistance = 200;
  // An offset of 50 gives an alpha of 0.75, and 200 or more gives 0.
  textGroup->alpha = Clamp01(1 - std::abs(GetNode().ToLocal(canvasFrame->Position()).x) / kFadeDistance);
}
