/*
 * Plays the current step's demo under a blur and then gives the table back to the player. Enabling
 * fills in the lesson for `TutorialNumber`, makes the demo racket the controller's `player` and
 * starts play; dismissing fades the blur out before the player's own racket takes that place
 * again. Both fades work on the same `_iteration`, so the first is stopped before the second
 * starts.
 */
#include "training/tutorial/demo_controller.h"

#include "engine/ui/label.h"
#include "shell/widgets/blur.h"
#include "training/rackets/demo_player_racket.h"
#include "training/training_game_controller.h"
#include "training/tutorial/lessons.h"

namespace {

constexpr float kFullBlur = 4, kBlurStep = 0.5f, kBlurStepTime = 0.03f;

}  // namespace

void DemoController::OnEnable() {
  const Lesson& lesson = kLessons.at(TrainingGameController::TutorialNumber);
  const bool isLast = TutorialCheck::OnceTutorial || TutorialCheck::ServeTutorial;
  demoPlayerRacket->animatorName = lesson.demoTrigger;
  demoCamera->localPosition = lesson.demoCameraPosition;
  demoText->SetText(lesson.caption);
  nextTutorialText->SetText(isLast ? Text::DemoGoOnLast : Text::DemoGoOn);
  playDemoUis->Show();
  nonPlayDemoUis->Hide();

  playerRacket->GetNode().Hide();
  HandTableTo(*demoPlayerRacket);
  NextDemoPlay();
  blurOn = StartRoutine(BlurOn());
}

void DemoController::NextDemoPlay() { trainingGameController->DemoPlay(); }

void DemoController::Disable() {
  blurOn.Stop();
  // A second dismissal during the fade changes nothing, so the table is handed back once.
  if (!blurOff.IsRunning()) blurOff = StartRoutine(BlurOff());
}

void DemoController::HandTableTo(PlayerRacket& racket) {
  // The ball that is to be served waits in line with the player's own racket, also during a demo.
  playerRacket->PlaceAt(playerRacket->startRacketPosition);
  trainingGameController->player = racket;
}

Routine DemoController::BlurOn() {
  cameraBlur->SetEnabled(true);
  for (cameraBlur->_iteration = 1; cameraBlur->_iteration < kFullBlur; cameraBlur->_iteration += kBlurStep) {
    co_await Seconds(kBlurStepTime);
  }
}

Routine DemoController::BlurOff() {
  // Starts from the strength reached so far: a full 4 takes eight steps, about 0.24 s, and a demo
  // dismissed early takes fewer.
  for (; cameraBlur->_iteration > 0; cameraBlur->_iteration -= kBlurStep) co_await Seconds(kBlurStepTime);
  cameraBlur->SetEnabled(false);
  playDemoUis->Hide();
  nonPlayDemoUis->Show();

  playerRacket->GetNode().Show();
  HandTableTo(*playerRacket);
  trainingGameController->DemoPause(true);
  GetNode().Hide();
}
