// How a drill ends: the result, the continue and the ways out of the scene.

#include "data/racket_data.h"
#include "data/racket_model_data.h"
#include "data/save_data.h"
#include "data/stage_mst.h"
#include "engine/ui/label.h"
#include "match/flow/continue_offer.h"
#include "match/flow/progress.h"
#include "online/clients/game_history.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/navigation/scene_change.h"
#include "text/training.h"
#include "training/drills/training_check.h"
#include "training/training_game_controller.h"

namespace {

/// A continue takes this many hits off a rally's target; any other drill goes on from this share of its target.
constexpr int kRallyRelief = 4;
constexpr float kContinueShare = 0.9f;

/// Unlike a match, a drill earns the next progress racket only on the very stage that is set for it.
bool StageEarnsRacket() {
  const RacketModelData* racket = RacketData::NextProgressRacket();
  const auto& stages = RacketData::UnLockNumberStage;
  return racket && racket->racketID <= std::ssize(stages) && stages[racket->racketID - 1] == StageMst::StageNum;
}

void PlayAgain() {
  ++SaveData::TrainingBattleCountRecord;
  SceneChange::FadeCanvasGroup(SceneName::Training);
}

}  // namespace

void TrainingGameController::Result() {
  OldMainManager::SetBackAction({});
  const bool clear = trainingCheck->Result();
  ClearCheck(clear);
  if (clear) {
    trainingCheck->ResultDialogActive(true);
    ResultAction();
    ++SaveData::TrainingWinCountRecord;
  } else {
    ContinueCheck();
  }
  Store::Save();
}

void TrainingGameController::ClearCheck(bool clear) {
  sendResult = clear ? Won : Lost;
  if (!clear || !StageGame) return;
  StageCourse::RecordClear();
  if (StageEarnsRacket()) RacketOpen(StageMst::StageNum, RacketData::UnLockNumberStage, *racketOpenDialog, false);
}

void TrainingGameController::ResultAction() {
  trainingEnd = true;
  SendResult();
  ForgetContinues();
}

void TrainingGameController::SendResult() const {
  const int score = trainingCheck->scoreCount;
  if (StageGame) return SendResultStage(CointinueCount, std::to_string(score), 0);
  QL::GameHistory::InsertGameTraining(sendTrainingID, SaveData::UseRacket, score, sendResult, 0,
                                      static_cast<int>(RacketData::powerRank), static_cast<int>(RacketData::spinRank),
                                      static_cast<int>(RacketData::controlRank),
                                      static_cast<int>(RacketData::staminaRank));
  QL::BrimtideUserManager::Send();
}

void TrainingGameController::ContinueCheck() {
  const TextKey rallyText = CointinueCount > 0 ? Text::ContinueRallyAgain : Text::ContinueRally;
  continueText->SetText(menu == TrainingMenu::Rally ? rallyText : Text::ContinueDrill);
  continueDialog->Open();
  pause = true;
}

void TrainingGameController::Continue(bool videoContinue) {
  if (trainingEnd) return;  // A slow video can end after the player has given up.
  ++CointinueCount;
  if (!continueDialog->Accept(videoContinue)) return;
  UseContinueCheck = true;
  if (menu == TrainingMenu::Rally) {
    const int relief = std::min(kRallyRelief, ClearCount - 1);
    ClearCount -= relief;
    continueRelief += relief;
  } else {
    ContinuePoint = static_cast<int>(static_cast<float>(ClearCount) * kContinueShare);
  }
  SceneChange::FadeCanvasGroup(SceneName::Training);
}

void TrainingGameController::ContinueCancel() {
  continueDialog->GetNode().Hide();
  trainingCheck->ResultDialogActive(false);
  ResultAction();
}

void TrainingGameController::ForgetContinues() {
  UseContinueCheck = false;
  ContinuePoint = CointinueCount = 0;
  ClearCount += std::exchange(continueRelief, 0);
}

void TrainingGameController::StageSelectButton() { LeaveTo(SceneName::StageSelect); }

void TrainingGameController::PauseStageSelectButton() {
  // The ball flies on while the scene fades, and must not bring a second result.
  if (!std::exchange(resultCheck, true)) {
    SendResult();
    quitHeld = true;
  }
  ForgetContinues();
  StageSelectButton();
}

void TrainingGameController::QuitStayed() {
  if (!std::exchange(quitHeld, false)) return;
  resultCheck = false;
  GameEndCheck();  // The drill may have ended while the exit was on its way.
}

void TrainingGameController::TrainingResetButton() {
  if (!PayLife()) return;
  AdShow([] {
    ++SaveData::StagePlayCount;
    PlayAgain();
  });
}

void TrainingGameController::Retraining() {
  if (SaveData::PointCount < trainingCost) return OldMainManager::DialogActive(true, notEnoughPoints);
  if (!PayLife()) return;
  // The points are taken after the ad, so that one which fails or is cut short costs none.
  AdShow([] {
    SaveData::PointCount -= trainingCost;
    ++SaveData::TrainingPlayCount;
    PlayAgain();
  });
}
