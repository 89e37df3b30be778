/*
 * Starts a stage of the course and records what clearing it brings. Start looks the stage up and
 * fills the statics that the play scene works from, before the fade to a drill or a match begins.
 * After a win, RecordClear stores the clear, and RacketOpen, which the ladder uses too, opens the
 * next racket once progress has reached its threshold.
 */
#include "match/flow/progress.h"

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "data/server_save.h"
#include "economy/lives/life_manager.h"
#include "economy/rackets/racket_open_dialog.h"
#include "engine/core/log.h"
#include "match/flow/play_game_controller.h"
#include "match/opponent/enemy_racket.h"
#include "menus/training/training_select_manager.h"
#include "shell/navigation/scene_change.h"

namespace {

void StartDrill(const StageMst& stage) {
  // The meaning of stageNumber depends on the stage type: here it is the value of a TrainingMenu
  // entry, in StartMatch the gimmick. Renumbering either enum would change which stage is played.
  TrainingSelectManager::menu = static_cast<TrainingGameController::TrainingMenu>(stage.stageNumber);
  TrainingGameController::MaxTime = static_cast<float>(stage.trainingTime);
  TrainingGameController::trainingLevel = stage.trainingLevel;
  TrainingGameController::ClearCount = stage.score;
  ++SaveData::TrainingBattleCountRecord;
  SceneChange::FadeCanvasGroup(SceneName::Training);
}

void StartMatch(const StageMst& stage) {
  const bool gimmick = stage.stageType == StageMst::StageType::GimmickStage;
  PlayGameController::GimmickGame = gimmick;
  PlayGameController::GimmickNumber = gimmick ? stage.stageNumber : 0;
  PlayGameController::WinSetPoint = stage.score;
  PlayGameController::SetCount = stage.set;
  EnemyRacket::setNumber = stage.enemyNumber;
  EnemyRacket::aiNumberSet = true;
  ++(gimmick ? SaveData::GimmickBattleCountRecord : SaveData::StageBattleCountRecord);
  SceneChange::FadeCanvasGroup(SceneName::Game);
}

}  // namespace

void StageCourse::Start(int stageNumber) {
  // Stage numbers begin at 1, so stage 1 is element 0.
  const StageMst& stage = MstData::StageMsts.at(stageNumber - 1);
  GameControllerBase::StageGame = true;
  StageMst::StageNum = stageNumber;
  StageMst::TrainingStage = stage.stageType == StageMst::StageType::TrainingStage;
  ++SaveData::StagePlayCount;
  if (StageMst::TrainingStage) {
    StartDrill(stage);
  } else {
    StartMatch(stage);
  }
}

void StageCourse::RecordClear() {
  // Has to be read before StageClearRecord below, or no clear would count as the first and earn
  // its life.
  const bool firstClear = SaveData::StageClearLoad(StageMst::StageNum) == 0;
  if (firstClear && SaveData::LifeCount < ServerSave::LifeMax) LifeManager::LifeAdd(1);
  SaveData::StageClearRecord(StageMst::StageNum, 1);
  StageMst::StageMaxClearCheck();
}

void RacketOpen(int checkNumber, std::span<const int> lockNumbers, RacketOpenDialog& dialog, bool isWorldTour) {
  const RacketModelData* racket = RacketData::NextProgressRacket();
  if (!racket) return;
  const int index = racket->racketID - 1;
  // Racket 4 looks at lockNumbers[3]; if that is 10, progress of 9 opens nothing and 10 opens it.
  // The size test comes first because a racket's ID may lie beyond this list.
  if (index >= std::ssize(lockNumbers) || checkNumber < lockNumbers[index]) return;
  SaveData::RacketOpenRecord(racket->racketID, 1);
  Log::Info("ラケット開放!!!!");
  dialog.RacketGetSet(isWorldTour, index);
}
