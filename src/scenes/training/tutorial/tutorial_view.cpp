/*
 * Puts together what the player sees in the tutorial, and hands the parts to
 * TrainingGameController and TutorialCheck, whose methods the buttons call. Practice has a plate
 * with the task and its stars, a button to go on, and pop-ups for praise and misses; each lesson
 * has a dialog, and one more closes the tutorial. Much of it is not told of changes but polls:
 * colours, texts and visibility are worked out again from the static step number and the count of
 * successes. The notice for coins and the demo are built here too, and linked to the controller.
 */
#include "scenes/training/tutorial/tutorial_view.h"

#include "scenes/kit/motion.h"
#include "scenes/match/celebration.h"
#include "scenes/match/play_dialogs.h"
#include "scenes/training/tutorial/demo_view.h"
#include "shell/sound/play_sound.h"
#include "text/common.h"
#include "training/training_game_controller.h"
#include "training/tutorial/demo_controller.h"
#include "training/tutorial/lessons.h"

using namespace Theme;

namespace {

constexpr Color kPlate = kNight.WithAlpha(0.92f);
constexpr int kSteps = TutorialCheck::kStepCount;

int CurrentStep() { return TrainingGameController::TutorialNumber; }

/// A numbered disc for each step: green behind the player, orange where the player is.
void AddStepTrack(Node& canvas) {
  Node& track = AddRow(canvas, 44, {.gap = 6, .padding = {9, 0}, .across = Align::Center, .fit = true});
  Pin(track, {.left = 12, .top = 12}).Add<Box>(kPlate, 22);
  for (int step = 0; step < kSteps; ++step) {
    Box& disc = AddBox(track, Vec2(28), kSlate, 14);
    AddLabel(disc.GetNode(), std::to_string(step + 1), kSmall);
    // OnceTutorial is copied when the track is built, so a later change does not reach the discs.
    EachFrame(disc.GetNode(), [&disc, step, isAlone = TutorialCheck::OnceTutorial] {
      // With CurrentStep() at 2, discs 1 and 2 are green, disc 3 is orange and the rest are slate.
      // When a step is played alone, the earlier discs stay slate, since they were not passed.
      disc.color = step == CurrentStep() ? kOrange : step < CurrentStep() && !isAlone ? kGreen : kSlate;
    });
  }
}

void AddEndButton(Node& canvas, TrainingGameController& controller) {
  // The layer goes once the step number reaches kSteps; the closing dialog has a button of its own
  // for the same call.
  Node& layer = AddLayerWhile(canvas, "tutorialEndButton", [] { return CurrentStep() < kSteps; });
  PushButton end(layer, "TutorialEndButton", Text::TutorialLeave, Tone::Quiet,
                 [&controller] { controller.TutorialEndButton(); });
  Pin(end.Sized({104, 46}).Cancelling().Root(), {.right = 12, .top = 12});
}

/// The step's instruction beside a star for each success.
void AddTask(Node& hud, TutorialCheck& check) {
  Node& plate = Pin(AddRow(hud, 66, {.gap = 8, .padding = {14, 5}}), {.left = 12, .right = 12, .top = 64});
  plate.Add<Box>(kPlate, kRadius);
  Label& task = AddLabel(plate, {}, 17, kWhite, Align::Left);
  task.wrap = true;
  EachFrame(Grow(task.GetNode()), [&task] { task.SetText(kLessons.at(CurrentStep()).caption()); });

  Node& score = AddNode(plate, "Score", {90, 0});
  check.countText = Place(AddLabel(score, {}, 17, kHaze), {0, -16});
  for (int star = 0; star < TutorialCheck::kGoal; ++star) {
    // The offset centres a row of three: the stars stand at -30, 0 and 30. Another kGoal needs
    // another offset.
    Node& socket = Place(AddImage(score, Icon("star"), Vec2(28), kSlate), {30 * (star - 1), 11}).GetNode();
    Node& lit = PopIn(AddImage(socket, Icon("star"), Vec2(28), kGold).GetNode());
    // The check runs on the socket, not on the lit star, because the star is what gets switched
    // off. A count of 2 lights stars 0 and 1.
    EachFrame(socket, [&lit, &check, star] { lit.SetActive(check.Count() > star); });
  }
}

/// The way on stands high up, clear of every swipe. It changes its looks with the player's progress.
void AddNextButtons(Node& hud, TutorialCheck& check) {
  // Both buttons take the same place and make the same call, so their conditions must never hold
  // together.
  const auto add = [&](std::string name, Caption text, Tone tone, std::function<bool()> condition) -> Node& {
    Node& layer = AddLayerWhile(hud, std::move(name), std::move(condition));
    PushButton button(layer, "TutorialNextSkip", std::move(text), tone, [&check] { check.TutorialNextSkip(); });
    return Pin(button.Sized({136, 56}).Root(), {.right = 12, .top = 140});
  };
  // One success is enough to move on; this quieter button gives way to the pulsing one when the
  // step is complete.
  PopIn(add("nextTutorialButton", Text::Next, Tone::Secondary,
            [&check] { return check.Count() > 0 && !check.IsComplete(); }));
  Pulse(add("stepCompleteButton", Text::Next, Tone::Primary, [&check] { return check.IsComplete(); }), 0.08f, 0.8f);
}

// Starts hidden; TutorialCheck gets the node through one of its two lists.
Node& AddPopUp(Node& hud, Caption text, Color color) {
  Node& popUp = AddNode(hud, "PopUp", {}, {0, 30});
  popUp.Hide();
  AddRibbon(popUp, std::move(text), {250, 58}, color);
  return PopIn(popUp);
}

TutorialCheck& AddPractice(Node& canvas, TrainingGameController& controller) {
  Node& hud = Fill(AddNode(canvas, "tutorialUIParent"));
  hud.Hide();
  auto& check = hud.Add<TutorialCheck>();
  check.trainingGameController = controller;
  AddTask(hud, check);
  AddNextButtons(hud, check);
  for (const TextKey text : {Text::PraiseNice, Text::PraiseGreat, Text::PraisePerfect}) {
    Node& praise = AddPopUp(hud, text, kOrange);
    // Praise brings a sound with it, while the misses below get none.
    praise.Add<PlaySound>(SoundName::Se::SE_PlayerPoint);
    check.addCheckUIs.emplace_back(praise);
  }
  for (const TextKey text : {Text::MissAgain, Text::MissAlmost}) {
    check.missCheckUIs.emplace_back(AddPopUp(hud, text, kSlate));
  }
  return check;
}

Node& BuildStepDialog(Node& parent, const Lesson& lesson, TrainingGameController& controller) {
  Dialog dialog(parent, "stepDialog", lesson.name);
  // Added before the message, so that the heading comes above the tip.
  AddParagraph(dialog.Body(), Text::YourTurn, kHeading);
  dialog.Message(lesson.tip);
  dialog.Primary("TutorialDialogCheck", Text::Start, [&controller] { controller.TutorialDialogCheck(); });
  return dialog.Root();
}

Node& BuildClosingDialog(Node& parent, TrainingGameController& controller) {
  Dialog dialog(parent, "closingDialog", Text::TutorialDone, kOrange);
  AddImage(dialog.Body(), Icon("trophy"), Vec2(84), kOrange);
  dialog.Message(Text::TutorialDoneMessage);
  dialog.Primary("TutorialEndButton", Text::TutorialFinish, [&controller] { controller.TutorialEndButton(); });
  AddConfetti(dialog.Root());
  dialog.Root().Add<PlaySound>(SoundName::Se::ME_ResultClear);
  return dialog.Root();
}

/// It lies over the step track, where it hides nothing of the demo.
void AddCoinNotice(Node& canvas, TrainingGameController& controller) {
  Node& notice = AddNode(canvas, "coinGetNotice", {270, 46});
  notice.Add<Row>(Flow{.along = Align::Center});
  notice.Hide();
  Box& plate = Pin(notice, {.left = 12, .top = 11}).Add<Box>(kNight, 23);
  plate.borderWidth = 2;
  plate.borderColor = kGold;
  // The amount starts empty, and the controller keeps the label to fill it in.
  controller.coinGetText = AddAmount(notice, Icon("coin"), {}, kLarge, kGold);
  controller.coinGetNotice = PopIn(notice);
  notice.Add<PlaySound>(SoundName::Se::SE_CoinGet);
  notice.Add<TutorialCoinGet>();
}

}  // namespace

// The controller must have its main camera, player and ball by now, because BuildDemo takes them
// from it.
void BuildTutorial(Node& root, Node& canvas, TrainingGameController& controller) {
  controller.tutorialCheck = AddPractice(canvas, controller);
  controller.tutorialUIParent = controller.tutorialCheck->GetNode();

  Node& dialogs = Fill(AddNode(canvas, "lessonDialogs"));
  // The dialogs are stored in the order of the lessons, so index i belongs to lesson i and the
  // closing dialog comes right after the last lesson. Keep this order when adding a dialog.
  for (const Lesson& lesson : kLessons) {
    controller.tutorialDialogs.emplace_back(BuildStepDialog(dialogs, lesson, controller));
  }
  controller.tutorialDialogs.emplace_back(BuildClosingDialog(dialogs, controller));
  controller.tutorialDialog = dialogs;

  DemoController& demo = BuildDemo(root, canvas, controller);
  // The demo gets the common parent, so it can treat all the dialogs as one node.
  demo.nonPlayDemoUis = dialogs;
  controller.tutorialDemoObje = demo.GetNode();

  AddStepTrack(canvas);
  AddEndButton(canvas, controller);
  // Added after the step track because the notice has to lie over it.
  AddCoinNotice(canvas, controller);
}
