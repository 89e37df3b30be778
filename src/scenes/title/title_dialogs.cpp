/*
 * Builds the title's pop-up dialogs on the given canvas and ties their buttons to the shell's
 * handlers. Builders that return a node or a Dialog leave it to the caller to store or open it,
 * while the update prompt and the damaged-save notice return nothing and write themselves into the
 * fields of their component. Texts that are known only at run time start empty, and their labels
 * are handed over to be filled later. Button lambdas capture components by reference, so those
 * components must live as long as the dialogs.
 */
#include "scenes/title/title_dialogs.h"

#include "match/models/racket_model_manager.h"
#include "scenes/kit/lists.h"
#include "shell/title/exit_dialog.h"
#include "shell/title/market_induction.h"
#include "shell/title/title_manager.h"
#include "text/common.h"
#include "text/saving.h"
#include "text/title.h"

using namespace Theme;

namespace {

/// A round picture to head a dialog.
void AddEmblem(Dialog& dialog, Sprite picture, float size, Color tint) {
  // The corner radius of 52 is half the side of 104, which rounds the box into a disc; change both
  // together.
  Box& disc = AddBox(dialog.Body(), Vec2(104), kBlue, 52);
  disc.bottomColor = kNavy;
  AddImage(AlignSelf(disc.GetNode(), Align::Center), std::move(picture), Vec2(size), tint);
}

}  // namespace

Node& BuildTutorialOffer(Node& canvas, TitleManager& title) {
  Dialog dialog(canvas, "tutorialDialog", Text::Welcome, kOrange);
  AddEmblem(dialog, RacketModelManager::RacketImages().front(), 88, kWhite);
  dialog.Message(Text::TutorialOffer);
  dialog.Primary("TutorialMove", Text::TutorialPlay, TitleManager::TutorialMove);
  // TutorialMove is passed by name and needs no instance, whereas TutorialSkip runs on this title,
  // hence the capture.
  dialog.Add("TutorialSkip", Text::Skip, Tone::Quiet, [&title] { title.TutorialSkip(); }).Cancelling();
  // The Dialog object is a local that ends here; the node it refers to stays in the canvas.
  return dialog.Root();
}

Dialog BuildTutorialList(Node& canvas) {
  Dialog dialog(canvas, "tutorialSelectDialog", Text::Tutorial);
  dialog.CloseButton();
  dialog.Primary("TutorialMove", Text::TutorialFromStart, TitleManager::TutorialMove).WithIcon(Icon("play"));

  Node& steps = AddColumn(dialog.Body(), {.gap = 8, .fit = true});
  int step = 0;
  for (TextKey name : {Text::LessonMove, Text::LessonHit, Text::LessonSmash, Text::LessonCurve, Text::LessonCut,
                       Text::LessonStop, Text::LessonServe}) {
    // The lambda copies step before the label below increments it, so the handler gets an index
    // from 0 while the face shows a number from 1: the first lesson passes 0 and shows 1, the
    // seventh passes 6 and shows 7. A capture by reference would outlive the local.
    PushButton button(steps, "TutorialSelectMove", name, Tone::Secondary,
                      [step] { TitleManager::TutorialSelectMove(step); });
    Node& number = AddBox(button.Face(), Vec2(30), kNight.WithAlpha(0.3f), 15).GetNode();
    AddLabel(Pin(number, {.left = 12}), std::to_string(++step));
  }
  return dialog;
}

Node& BuildLadderOffer(Node& canvas) {
  Dialog dialog(canvas, "worldTourMoveDialog", Text::WorldTour);
  AddEmblem(dialog, Icon("trophy"), 62, kGold);
  dialog.Message(Text::LadderOffer);
  dialog.BeginRow();
  dialog.Cancel(Text::Later);
  dialog.Primary("RankingButton", Text::LadderGo, TitleManager::RankingButton);
  return dialog.Root();
}

Node& BuildUpdateContentsDialog(Node& canvas, TitleManager& title) {
  Dialog dialog(canvas, "updateContentsDialog", Text::WhatsNew);
  Node& well = AddNode(dialog.Body(), "Notes", {0, 260});
  DressAsWell(well);
  // The height is read from the well, so changing the 260 above resizes the list with it.
  ScrollView& notes = AddList(well, {Dialog::kInnerWidth, well.size.y}, {.padding = 16});
  title.updateContentsText = AddParagraph(notes.Content(), "", kBody, kInk, Align::Left);
  dialog.Acknowledge(Text::Ok);
  return dialog.Root();
}

void BuildUpdatePrompt(Node& canvas) {
  // The component has its own node beside the dialog, unlike ExitDialog, which sits on its
  // dialog's root.
  auto& update = canvas.AddChild("MarketInduction").Add<MarketInduction>();
  Dialog dialog(canvas, "updateDialog", Text::UpdateTitle);
  update.dialogObject = dialog.Root();
  AddEmblem(dialog, Icon("retry"), 58, kWhite);
  update.titleSubText = dialog.Message("");
  dialog.BeginRow();
  update.closeButton =
      dialog.Add("NoButton", Text::Later, Tone::Quiet, [&update] { update.NoButton(); }).Cancelling().Root();
  dialog.Primary("YesButton", Text::UpdateNow, [&update] { update.YesButton(); });
}

Node& BuildExitDialog(Node& canvas) {
  Dialog dialog(canvas, "exitDialog", Text::ExitTitle);
  auto& exit = dialog.Root().Add<ExitDialog>();
  dialog.Message(Text::ExitQuestion);
  dialog.BeginRow();
  dialog.Cancel(Text::No);
  dialog.Primary("GameEscape", Text::Yes, [&exit] { exit.GameEscape(); });
  // Closes the row of No and Yes, so that the link added next is not a third button in it.
  dialog.EndRow();
  // The link starts without a title; the component receives its root and its label separately and
  // can change either one.
  const PushButton link = dialog.Secondary("UrlButtonOpen", "", [&exit] { exit.UrlButtonOpen(); });
  exit.urlButton = link.Root();
  exit.buttonText = link.Title();
  return dialog.Root();
}

void BuildDamagedSaveNotice(Node& canvas, TitleManager& title) {
  Dialog dialog(canvas, "damagedSaveDialog", Text::DamagedSaveTitle, kRed);
  title.damagedSaveDialog = dialog.Root();
  AddEmblem(dialog, Icon("warning"), 58, kGold);
  title.damagedSaveText = dialog.Message("");
  Node& well = AddColumn(dialog.Body(), {.padding = {12, 12, 10, 10}, .fit = true});
  well.name = "damagedSaveProgress";
  DressAsWell(well);
  // Goes into the well, while the message above it and the note below belong to the dialog's own
  // body.
  title.damagedSaveProgress = AddParagraph(well, "", kBody);
  title.damagedSaveFile = dialog.Note("");
  dialog.Acknowledge(Text::Ok);
}
