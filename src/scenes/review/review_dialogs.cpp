/*
 * Builds the review prompts and ties their widgets to the components that run them.
 * `BuildRateDialog` puts its component on the dialog's own root, while the question, the form and
 * the thanks share one `SecondRateDialog` on a separate node. Button actions refer to these
 * components, not to the local `Dialog` builders, which are gone once each function returns.
 */
#include "scenes/review/review_dialogs.h"

#include "scenes/kit/dialog.h"
#include "scenes/kit/fields.h"
#include "scenes/kit/motion.h"
#include "shell/review/rate_dialog.h"
#include "shell/review/second_rate_dialog.h"
#include "text/common.h"
#include "text/title.h"

using namespace Theme;

namespace {

constexpr int kFeedbackLength = 300;

void AddStars(Node& body) {
  Node& row = AddRow(body, 48, {.gap = 6, .along = Align::Center, .across = Align::Center});
  // The stars pop in one after another, 0.07 apart: the first at 0.15, the last at 0.43.
  for (int star = 0; star < 5; ++star)
    PopIn(AddImage(row, Icon("star"), Vec2(46), kGold).GetNode(), 0.15f + 0.07f * star);
}

// Serves both `RateDialog` and `RateDialogTitle`. The title, the message and the main button's
// label are handed to the component, so that it can word them itself.
template <std::derived_from<RateDialog> Rules>
Rules& BuildRateDialog(Node& canvas) {
  Dialog dialog(canvas, "rateDialog", "");
  Rules& rate = dialog.Root().Add<Rules>();
  rate.titleText = dialog.Title();
  AddStars(dialog.Body());
  rate.messageText = dialog.Message("");
  rate.rateButtonText = dialog.Primary("RatePositive", "", [&rate] { rate.RatePositive(); }).Title();
  dialog.BeginRow(50);
  dialog.Add("RateNegative", Text::ReviewDecline, Tone::Quiet, [&rate] { rate.RateNegative(); }).Cancelling();
  dialog.Secondary("RateNeutral", Text::Later, [&rate] { rate.RateNeutral(); });
  return rate;
}

Node& BuildQuestion(Node& canvas, SecondRateDialog& review) {
  Dialog dialog(canvas, "dialog1", Text::EnjoyTitle);
  AddImage(dialog.Body(), Icon("heart"), Vec2(56));
  review.secondRateMeesageText = dialog.Message("");
  dialog.BeginRow();
  review.secondRateButtonNoText =
      dialog.Add("Dialognegative1", "", Tone::Quiet, [&] { review.Dialognegative1(); }).Title();
  review.secondRateButtonYText = dialog.Primary("DialogPositive1", "", [&] { review.DialogPositive1(); }).Title();
  return dialog.Root();
}

Node& BuildFeedbackForm(Node& canvas, SecondRateDialog& review) {
  Dialog dialog(canvas, "dialog2", Text::FeedbackTitle);
  dialog.Message(Text::FeedbackPrompt);
  TextField& field = Resize(AddTextField(dialog.Body(), "inputField", Text::FeedbackHint), {0, 170});
  field.multiLine = true;
  field.maxLength = kFeedbackLength;
  review.inputField = field;
  dialog.BeginRow();
  dialog.Add("Dialognegative2", Text::Cancel, Tone::Quiet, [&] { review.Dialognegative2(); }).Cancelling();
  dialog.Primary("DialogPositive2", Text::Send, [&] { review.DialogPositive2(); });
  return dialog.Root();
}

Node& BuildThanks(Node& canvas, SecondRateDialog& review) {
  Dialog dialog(canvas, "dialog3", Text::FeedbackTitle);
  dialog.Message(Text::FeedbackThanks);
  dialog.Primary("DialogPositive3", Text::Close, [&] { review.DialogPositive3(); });
  return dialog.Root();
}

}  // namespace

SecondRateDialog& BuildReviewDialogs(Node& canvas) {
  // The component has to come first, since the builders below bind their buttons to it. The roots
  // of all four dialogs are then stored in it, so that it can reach each of them.
  auto& review = canvas.AddChild("SecondRateDialog").Add<SecondRateDialog>();
  review.dialog1 = BuildQuestion(canvas, review);
  review.dialog2 = BuildFeedbackForm(canvas, review);
  review.dialog3 = BuildThanks(canvas, review);
  review.rateDialog = BuildRateDialog<RateDialog>(canvas).GetNode();
  return review;
}

RateDialogTitle& BuildTitleReviewDialog(Node& canvas) { return BuildRateDialog<RateDialogTitle>(canvas); }
