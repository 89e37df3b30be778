/*
 * Counts the player's successes in the current step, shows praise or consolation and moves the
 * tutorial on. Enabling resets the counts; after that each update goes to the movement check in
 * the first step and to the shot check in the others. The step itself is not kept here but in the
 * controller's static `TutorialNumber`, which `TutorialNextSkip` advances. Saved progress and
 * coins are handled apart from this, in `SendTutorialNumber`.
 */
#include "training/tutorial/tutorial_check.h"

#include <fmt/format.h>

#include "data/save_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "match/ball/ball_base.h"
#include "match/racket/player_racket.h"
#include "online/clients/game_history.h"
#include "text/training.h"
#include "training/training_game_controller.h"

namespace {

// The list must not be empty, as there would be no element to index.
Ref<Node> AnyOf(const std::vector<Ref<Node>>& nodes) { return nodes[Random::Range(0, static_cast<int>(nodes.size()))]; }

}  // namespace

TutorialCheck::TutorialMenu TutorialCheck::Step() {
  return static_cast<TutorialMenu>(TrainingGameController::TutorialNumber);
}

void TutorialCheck::SendTutorialNumber(int tutorialNumber, bool coinAdd, int addNumber, Ref<Node> activeObje,
                                       Ref<Label> getText) {
  // A number at or below the stored one ends here, so replaying a step pays no second time.
  // `kSkipped` is -1 and would be turned away by that comparison once progress is stored, hence
  // its exemption.
  if (tutorialNumber != kSkipped && SaveData::TutorialPlayNumber >= tutorialNumber) return;
  if (coinAdd) TutorialCoinAdd(addNumber, activeObje, getText);
  SaveData::TutorialPlayNumber = tutorialNumber;
  Store::Save();
  Log::Info("Tutorial progress: {}", tutorialNumber);
  if (SaveData::GenerateId != "") QL::BrimtideUserManager::Send();
}

void TutorialCheck::TutorialCoinAdd(int addNumber, Ref<Node> activeObje, Ref<Label> getText) {
  SaveData::CoinCount += addNumber;
  if (getText) getText->SetText(Localization::Format(Text::TutorialCoins, addNumber));
  if (!activeObje) return;
  activeObje->Hide();  // The last notice may still be up, with its time nearly over.
  activeObje->Show();
}

void TutorialCheck::OnEnable() {
  SetCount(0);
  moveTime = 0;
  addCheck = overClearCheck = cutPowerCheck = false;
  oldPosition = trainingGameController->player->Position();
  for (const Ref<Node>& praise : addCheckUIs) praise->Hide();
  for (const Ref<Node>& miss : missCheckUIs) miss->Hide();
}

void TutorialCheck::Update() { Step() == TutorialMenu::Move ? MoveCheck() : ShotCheck(); }

void TutorialCheck::MoveCheck() {
  const Vec3 position = trainingGameController->player->Position();
  if (overClearCheck || !Input::PointerHeld() || position == oldPosition) return;
  oldPosition = position;
  moveTime += Time::Delta();
  // Whole seconds are the successes: 0.98 s plus a frame of 0.04 s makes 1.02, which is cut to 1
  // and differs from a count of 0.
  if (static_cast<int>(moveTime) == count) return;

  SetCount(count + 1);
  overClearCheck = count == kGoal;
  // Praise comes at the first second and at the third, but not at the second.
  if (count == 1 || overClearCheck) CountAddCheck();
}

void TutorialCheck::ShotCheck() {
  const BallBase& ball = *trainingGameController->ball;
  if (ball.boundCutPower != Vec3(0)) cutPowerCheck = true;
  // Between the player's shots the check is armed again. Completion is set here too, so a third
  // success completes the step only when its shot is over.
  if (!trainingGameController->playerShot) {
    addCheck = false;
    overClearCheck = count >= kGoal;
  } else if (!addCheck && ball.CanBeHit() && IsTaughtStroke()) {
    addCheck = true;
    cutPowerCheck = false;
    SetCount(count + 1);
    CountAddCheck();
  }
}

bool TutorialCheck::IsTaughtStroke() const {
  const HitNumber stroke = trainingGameController->player->hitNumber;
  switch (Step()) {
    case TutorialMenu::Smash: return stroke == HitNumber::Smash;
    case TutorialMenu::Curve: return trainingGameController->ball->curvePower != 0;
    case TutorialMenu::Cut: return cutPowerCheck;
    case TutorialMenu::Stop: return stroke == HitNumber::Short;
    default: return true;
  }
}

void TutorialCheck::SetCount(int successes) {
  count = successes;
  // A fourth success still reads 3/3, although `count` itself goes on to 4.
  countText->SetText(fmt::format("{}/{}", std::min(count, kGoal), kGoal));
}

void TutorialCheck::CountAddCheck() { StartRoutine(PopUp(AnyOf(addCheckUIs))); }

void TutorialCheck::TutorialMiss() {
  if (IsRunning() && !addCheck) StartRoutine(PopUp(AnyOf(missCheckUIs)));
}

Routine TutorialCheck::PopUp(Ref<Node> popUp) {
  popUp->Show();
  co_await Seconds(kPopUpTime);
  popUp->Hide();
}

void TutorialCheck::TutorialNextSkip() {
  TrainingGameController& controller = *trainingGameController;
  // Reads the flag and clears it in one go, so that a single step does not make the next run of
  // the tutorial a single one too.
  if (!std::exchange(OnceTutorial, false)) {
    // After the last step, 6, this passes 7, which equals `kStepCount` and brings up the closing
    // dialog.
    return controller.TutorialDialogDisplay(++TrainingGameController::TutorialNumber);
  }
  OnceTutorialEnd = true;
  controller.DemoPause(true);
  controller.TitleButton();
}

void TutorialCoinGet::OnEnable() {
  After(activeOffTime, [this] { GetNode().Hide(); });
}
