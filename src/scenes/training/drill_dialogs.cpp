/*
 * Builds the dialogs around a drill's play and stores them in the controller, or in its checker
 * for the result. Drill::StageGame is read while building and decides which buttons, costs and
 * shops exist: a stage leads on to the next one, while a free drill charges points for a retry.
 * The controller's trainingCheck must be set beforehand, since the result dialog is stored there.
 * Button lambdas hold the controller by reference.
 */
#include "scenes/training/drill_dialogs.h"

#include "data/save_data.h"
#include "economy/rackets/racket_open_dialog.h"
#include "match/flow/continue_offer.h"
#include "scenes/economy/shops.h"
#include "scenes/kit/motion.h"
#include "scenes/match/ceremonies.h"
#include "scenes/match/play_dialogs.h"
#include "scenes/match/result_card.h"
#include "scenes/match/start_panels.h"
#include "scenes/props/drill_picture.h"
#include "text/battle_menus.h"
#include "text/common.h"
#include "text/result.h"
#include "text/training.h"
#include "training/drills/training_check.h"
#include "training/training_game_controller.h"

using namespace Theme;

namespace {

using Drill = TrainingGameController;

// Indexed by the drill's menu value, so the order must follow that enum; at() throws for a value
// past the last name.
constexpr std::array kDrillNames{Text::BreakName, Text::SnipeName, Text::SpinName, Text::RallyName};
// Indexed by trainingLevel: 0 is easy, 2 is hard.
constexpr std::array kLevelNames{Text::Easy, Text::Normal, Text::Hard};
constexpr float kPictureSide = 230;

Sprite PictureOf(const Drill& drill) { return DrillPicture(static_cast<int>(drill.menu), kPictureSide); }

/// The drill's picture beside its name and level. Returns the label for its score.
Label& AddScorePane(Dialog& card, const Drill& drill, Color scoreColor) {
  Node& pane = AddRow(card.Body(), 124, {.gap = 8, .padding = 8});
  DressAsWell(pane);
  Node& frame = AddNode(pane, "Picture", Vec2(108));
  frame.Add<Box>(kNavy, 12);
  AddImage(frame, PictureOf(drill), Vec2(104));
  Node& words = Grow(AddColumn(pane, {.along = Align::Center}));
  // A function rather than a string: the name is copied in, but the level and the language's text
  // are read when it is called.
  const auto title = [name = kDrillNames.at(static_cast<std::size_t>(drill.menu))] {
    return name() + " · " + kLevelNames.at(Drill::trainingLevel)();
  };
  AddLabel(words, title, kBody, kSoftInk);
  Label& score = AddLabel(words, {}, 52, scoreColor);
  PopIn(score.GetNode(), 0.45f);
  return score;
}

void AddRetryButton(Dialog& card, Drill& drill, Tone tone) {
  // A stage retry costs one heart and has its own handler. A free drill's retry costs a heart and
  // also trainingCost, so it carries two price tags.
  if (Drill::StageGame) {
    card.Add("TrainingResetButton", Text::Retry, tone, [&drill] { drill.TrainingResetButton(); })
        .WithCost(Icon("heart"), "1");
    return;
  }
  PushButton retry = card.Add("Retraining", Text::Retry, tone, [&drill] { drill.Retraining(); });
  retry.WithCost(Icon("heart"), "1");
  retry.WithCost(Icon("gem"), std::to_string(Drill::trainingCost));
}

/// The way to the stage list, also from a free drill.
void AddSelectButton(Dialog& dialog, const std::string& prefix, Tone tone, Action leave) {
  // The prefix keeps button names apart: an empty one gives "StageSelectButton", and "Pause" gives
  // "PauseStageSelectButton".
  dialog.Add(prefix + "StageSelectButton", Text::ToStages, tone, std::move(leave));
}

StageResult& BuildResult(Node& dialogs, Drill& drill) {
  // Both cards share this action; each button gets its own copy.
  const Action leave = [&drill] { drill.StageSelectButton(); };
  auto& result = AddResult<StageResult>(dialogs);

  ResultCard win(result, true, Text::DrillCleared);
  result.scoreText = AddScorePane(win, drill, kBlue);
  win.BeginButtons();
  win.AddVideoOffer();
  // The next-stage button stands alone, and BeginRow then puts retry and the stage list side by
  // side beneath it. A free drill has neither the button nor the row, and winNextLevelButton is
  // not assigned.
  if (Drill::StageGame) {
    PushButton next = win.Primary("NextLevelButton", Text::NextStage, [&drill] { drill.NextLevelButton(); });
    next.WithCost(Icon("heart"), "1");
    result.winNextLevelButton = next.Root();
    win.BeginRow();
  }
  AddRetryButton(win, drill, Tone::Secondary);
  // Without a next-stage button this one takes the primary tone, so the winning card has one main
  // choice either way.
  AddSelectButton(win, "", Drill::StageGame ? Tone::Secondary : Tone::Primary, leave);

  ResultCard lose(result, false, Text::DrillFailed);
  result.losScoreText = AddScorePane(lose, drill, kSoftInk);
  lose.BeginButtons();
  // After a loss, retrying is the main choice.
  AddRetryButton(lose, drill, Tone::Primary);
  AddSelectButton(lose, "", Tone::Secondary, leave);
  return result;
}

void BuildPause(Node& dialogs, Drill& drill) {
  Dialog pause = BuildPauseDialog(dialogs, drill);
  pause.BeginRow();
  pause.Add("TrainingEnd", Text::EndDrill, Tone::Quiet, [&drill] { drill.TrainingEnd(); });
  AddSelectButton(pause, "Pause", Tone::Quiet, [&drill] { drill.PauseStageSelectButton(); });
}

}  // namespace

void BuildDrillDialogs(Node& canvas, TrainingGameController& drill) {
  drill.stageContensCheck = BuildDrillPanel(canvas, PictureOf(drill));

  Node& dialogs = Fill(AddNode(canvas, "Dialogs"));
  // BuildResult fills both cards, won and lost, into the one result component.
  drill.trainingCheck->resultDialog = BuildResult(dialogs, drill);
  BuildPause(dialogs, drill);
  const ContinueDialog offer(
      dialogs, {}, [&drill](bool video) { drill.Continue(video); }, [&drill] { drill.ContinueCancel(); });
  drill.continueDialog = offer.offer;
  drill.continueText = offer.message;
  // Only a free drill's retry costs points, so only there can they run short. The point shop is an
  // argument and is therefore built before the dialog that leads to it.
  if (!Drill::StageGame)
    drill.notEnoughPoints =
        BuildNotEnoughPoints(dialogs, "notEnoughPoints", Text::RetryCostsPoints, BuildPointShop(dialogs));
  drill.lifeShopDialog = BuildLifeShop(dialogs);
  // Goes on the canvas itself, after the Dialogs layer and not inside it.
  drill.racketOpenDialog = BuildRacketOpenDialog(canvas);
}
