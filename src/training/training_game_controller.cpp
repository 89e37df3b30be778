/*
 * Takes a drill from its setup through the countdown and the rallies to the moment it is judged.
 * Play is paused until CountEnd releases it and starts the first serve interval. Either the clock
 * in Update or a score given to ClearCountAdd can then set `gameEnd`, which does not judge by
 * itself. GameEndCheck does that, at once if time runs out with no fed ball in play, otherwise
 * from BallServeSet when the rally is over.
 */
#include "training/training_game_controller.h"

#include <fmt/format.h>

#include "data/mst_data.h"
#include "engine/ui/label.h"
#include "match/ball/ball_base.h"
#include "match/camera/camera_move.h"
#include "match/flow/operation_monitor.h"
#include "match/opponent/enemy_racket.h"
#include "match/panels/start_panel.h"
#include "match/racket/player_racket.h"
#include "menus/training/training_select_manager.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/sound/sound_manager.h"
#include "text/training.h"
#include "training/drills/training_check.h"
#include "training/tutorial/tutorial_check.h"

namespace {

using Menu = TrainingGameController::TrainingMenu;

constexpr std::array kTrainingHints{Text::BreakHint, Text::SnipeHint, Text::SpinHint, Text::RallyHint};
/// How long a dead ball is left to be seen.
constexpr float kRallyEndTime = 0.5f;

/// A free drill is as hard as the middle one of the course's stages of that drill and level.
const StageMst& FreeDrillModel(Menu menu, int level) {
  constexpr int kCycle = 4;
  int cycle = 0;
  // `cycle` advances only for stages that match both level and drill, so this picks the fifth
  // match. The table has to hold that many, since the result is dereferenced directly.
  return *std::ranges::find_if(MstData::StageMsts, [&](const StageMst& stage) {
    return stage.trainingLevel == level && stage.stageNumber == static_cast<int>(menu) && cycle++ == kCycle;
  });
}

/// Seconds and tenths, never rounded up.
std::string TimeText(float seconds) {
  // 12.39 seconds become 123 tenths and read 12.3.
  const int tenths = static_cast<int>(seconds * 10);
  return fmt::format("{}.{}", tenths / 10, tenths % 10);
}

}  // namespace

TrainingGameController::TrainingGameController() : menu(TrainingSelectManager::menu) {}

void TrainingGameController::Start() {
  // Back does nothing until CountEnd puts the pause button behind it.
  OldMainManager::NewSceneBackAction({});
  SoundManager::PlayBgm(SoundName::Bgm::BGM_GameTraining);
  GameControllerBase::Start();
  pause = true;
  StartSet();
  menu == Menu::Tutorial ? TutorialSet() : DrillSet();
}

void TrainingGameController::DrillSet() {
  // A continue keeps `MaxTime` and `ClearCount` from the scene before and restores just the score.
  // The flag is cleared as it is read, so it serves for one load.
  if (std::exchange(UseContinueCheck, false)) {
    trainingCheck->scoreCount = ContinuePoint;
  } else if (!StageGame) {
    const StageMst& model = FreeDrillModel(menu, trainingLevel);
    MaxTime = static_cast<float>(model.trainingTime);
    ClearCount = model.score;
  }
  StageMst::TrainingStage = true;
  time = MaxTime;
  timeText->SetText(fmt::format("{}", MaxTime));
  clearCheckText->SetText(fmt::format("{}/{}", trainingCheck->scoreCount, ClearCount));
  // There are hints for the first four menu values only; `at` throws for a later one.
  trainingHintText->SetText(kTrainingHints.at(static_cast<std::size_t>(menu)));
  trainingCheck->TargetSet();

  if (StageGame) {
    stageContensCheck->Open([this] { CountCheck(); });
  } else {
    CountCheck();
  }
}

void TrainingGameController::CountCheck() {
  startCount->Show();
  StartRoutine(CountEnd());
}

Routine TrainingGameController::CountEnd() {
  co_await Seconds(kCountdownTime);
  pause = false;
  countEnd = true;
  StartRoutine(ServeInterval(serveIntervalTime));
  OldMainManager::NewSceneBackAction(WhileAlive([this] { PauseButton(); }));
}

void TrainingGameController::Update() {
  GameControllerBase::Update();
  if (gameEnd || pause || menu == Menu::Tutorial) return;
  time = std::max(time - Time::Delta(), 0.f);
  timeText->SetText(TimeText(time));
  if (time > 0) return;
  EndDrill();
  // With a ball in play the judgement waits, so a shot already under way can still score.
  if (!ballServe) GameEndCheck();
}

bool TrainingGameController::ServerIsPlayer() const { return menu == Menu::Tutorial && TutorialCheck::ServeTutorial; }

void TrainingGameController::PauseButton() {
  GameControllerBase::PauseButton();
  if (!countEnd) pause = true;  // The clock waits for the countdown.
  if (!PauseDialog->IsActiveSelf()) QuitStayed();
}

void TrainingGameController::TrainingEnd() {
  // Update finds no time left once play resumes, and ends the drill by the usual path.
  time = 0;
  PauseButton();
}

void TrainingGameController::StartSet() {
  player->StartSet();
  enemy->StartSet();
  ball->StartSet();
}

Routine TrainingGameController::BallServeSet() {
  if (menu == Menu::Tutorial) tutorialCheck->TutorialMiss();
  // Has to come before GameEndCheck, so that the rally just finished is in the score that is
  // judged.
  if (menu == Menu::Rally) trainingCheck->RallyEnd();
  mainCamera->MoveReset();
  if (!gameEnd) {
    co_await Seconds(kRallyEndTime);
    addInterval = intervalTime - serveIntervalTime;
    StartRoutine(ServeInterval(intervalTime));
  }
  StartSet();
  // Checked even if the drill was running above, as the clock may have run out during the wait.
  GameEndCheck();
}

void TrainingGameController::ClearCountAdd(int count) {
  if (count >= ClearCount) EndDrill();
  clearCheckText->SetText(fmt::format("{}/{}", count, ClearCount));
}

void TrainingGameController::EndDrill() {
  // The clock and the score can both end a drill; BattleEnd is called for the first of them.
  if (!std::exchange(gameEnd, true)) operationMonitor->BattleEnd();
}

void TrainingGameController::GameEndCheck() {
  // Leaving from the pause dialog sets `resultCheck` too, which keeps a rally that ends during the
  // exit from being judged.
  if (gameEnd && !std::exchange(resultCheck, true)) Result();
}
