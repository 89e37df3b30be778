/*
 * Puts together the definition that the engine runs: a table that pairs each scene's name with the
 * function that builds it, and the hooks to call around the first scene. Nothing is built or
 * started here, since only the functions themselves are stored. A new scene needs its row at the
 * same position as its entry in SceneName.
 */
#include "app/game.h"

#include "online/support/account_deletion_manager.h"
#include "scenes/boot/boot_scenes.h"
#include "scenes/economy/racket_scene.h"
#include "scenes/match/game_scene.h"
#include "scenes/menus/challenge_select_scene.h"
#include "scenes/menus/level_select_scene.h"
#include "scenes/menus/play_data_scene.h"
#include "scenes/menus/ranking_scene.h"
#include "scenes/menus/stage_select_scene.h"
#include "scenes/menus/training_select_scene.h"
#include "scenes/title/title_scene.h"
#include "scenes/training/training_scene.h"
#include "scenes/two_player/battle_scene.h"
#include "scenes/two_player/setup_scene.h"
#include "shell/boot/main_manager.h"
#include "shell/text/localization.h"

GameDefinition DefineGame() {
  GameDefinition game;
  // In the order of SceneName.
  game.scenes = {
      {"ATT", BuildAttScene},
      {"Main", BuildMainScene},
      {"Title", BuildTitleScene},
      {"Game", BuildGameScene},
      {"Ranking", BuildRankingScene},
      {"RacketSelect", BuildRacketSelectScene},
      {"Training", BuildTrainingScene},
      {"TrainingSelect", BuildTrainingSelectScene},
      {"ChallengeSelect", BuildChallengeSelectScene},
      {"StageSelect", BuildStageSelectScene},
      {"LevelSelect", BuildLevelSelectScene},
      {"PlayData", BuildPlayDataScene},
      {"OffLineBattle", BuildOffLineBattleScene},
      {"OffLineBattleSetting", BuildOffLineBattleSettingScene},
      {"Cushion", BuildCushionScene},
  };
  // main has already called this once, before it asks for the definition, so loading has to bear
  // being repeated.
  game.beforeFirstScene.push_back(Localization::Load);
  game.beforeFirstScene.push_back(AccountDeletionManager::RuntimeInitializeOnLoad);
  // Kept apart from the hooks above because this one belongs after the first scene, not before it.
  game.afterFirstScene.push_back(MainManager::RuntimeInitializeOnLoadMethod);
  return game;
}
