// How the tutorial goes from step to step: the demo, the dialog, the practice and the way out.

#include <limits>

#include "data/save_data.h"
#include "engine/core/log.h"
#include "match/ball/ball_base.h"
#include "match/opponent/enemy_racket.h"
#include "training/training_game_controller.h"
#include "training/tutorial/tutorial_check.h"

namespace {

using Step = TutorialCheck::TutorialMenu;

constexpr int kStepCoins = 5, kLastStepCoins = 20;
/// Time to get the finger from the button to the racket.
constexpr float kFirstServeDelay = 0.5f;
constexpr int kCutFeeder = 0, kStopFeeder = 6;

}  // namespace

void TrainingGameController::TutorialSet() {
  time = MaxTime = std::numeric_limits<float>::infinity();
  countEnd = true;
  TutorialDialogDisplay(TutorialNumber);
}

void TrainingGameController::TutorialDialogDisplay(int number) {
  const bool isClosing = number == TutorialCheck::kStepCount;
  TutorialCheck::ServeTutorial = TutorialCheck::Step() == Step::Serve;
  DemoPause(true);
  if (number > 0) tutorialDialogs.at(number - 1)->Hide();
  tutorialDialogs.at(number)->Show();
  tutorialDialog->Show();
  if (SaveData::TutorialPlay == 0) {
    TutorialCheck::SendTutorialNumber(number + 1, number > 0, isClosing ? kLastStepCoins : kStepCoins, coinGetNotice,
                                      coinGetText);
  }
  if (!isClosing) tutorialDemoObje->Show();
}

void TrainingGameController::TutorialDialogCheck() {
  tutorialDialog->Hide();
  if (TutorialCheck::Step() == Step::Stop) enemy->AISet(kStopFeeder);
  if (TutorialCheck::Step() == Step::Cut) {
    enemy->AISet(EnemyRacket::setNumber = kCutFeeder);
    Log::Info("変更");
  }
  DemoPlay();
  DemoPause(false);
}

void TrainingGameController::TutorialEndButton() {
  if (SaveData::TutorialPlay == 0) SaveData::WorldTourMove = 1;
  SaveData::TutorialPlay = 1;
  TutorialCheck::OnceTutorial = false;
  serveInterval = true;
  TitleButton();
}

void TrainingGameController::DemoPlay() {
  addInterval = kFirstServeDelay;
  DemoPause(true);
  pause = false;
  StartRoutine(ServeInterval(serveIntervalTime + addInterval));
}

void TrainingGameController::DemoPause(bool on) {
  pause = on;
  tutorialUIParent->SetActive(!on);
  if (!on) return;
  // What is left of the last rally would put the next ball back in mid-flight, or feed it early.
  StopAllRoutines();
  ball->StopAllRoutines();
  StartSet();
  DemoCheck();
}

void TrainingGameController::DemoCheck() {
  const bool hasBall = TutorialCheck::Step() != Step::Move;
  enemy->GetNode().SetActive(hasBall && !TutorialCheck::ServeTutorial);
  ball->GetNode().SetActive(hasBall);
  if (!hasBall) ball->GetNode().SetPosition({});
}
