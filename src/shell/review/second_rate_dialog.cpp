/*
 * Counts finished matches and opens at most one prompt for each, with the review dialog ahead of
 * the enjoyment question. `RateCheck` starts it and the buttons then drive a chain: yes closes
 * `dialog1` and opens `rateDialog`, while no leads through the form in `dialog2` to the thanks in
 * `dialog3`. The counts and flags are kept in `SaveData`, so the chain's progress outlasts this
 * component.
 */
#include "shell/review/second_rate_dialog.h"

#include "data/save_data.h"
#include "data/server_save.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "online/clients/feed_back.h"
#include "shell/review/rate_dialog.h"
#include "shell/review/review_wording.h"
#include "shell/widgets/dialog_open_close.h"
#include "shell/widgets/follow_up.h"
#include "text/title.h"

namespace {

constexpr int kOpinion = 1;  // The kind of feedback, as the server numbers them.

}  // namespace

bool SecondRateDialog::RateCheck(bool won) {
  // A match is not counted while asking is ruled out, so it brings neither prompt nearer.
  if (!RateDialog::MayAsk()) return false;
  ++SaveData::AppRateCount;
  ++SaveData::SecondAppRateCount;
  if (ServerSave::RateDialogUse == 1 && SaveData::AppRateFlg == 0 &&
      SaveData::AppRateCount >= ServerSave::RateDialogShowCount) {
    rateDialog->Show();
    return true;
  }
  return SaveData::FirstAppRateFlg == 0 && Initialize(won);
}

bool SecondRateDialog::Initialize(bool won) {
  // Losses count too, though the question itself waits for a win: with a limit of 3, two losses
  // and then a win make it due.
  const bool due = ServerSecondRateUseFlg != 0 && SaveData::SecondAppRateCount >= ServerSecondRateCountMax;
  if (!won || !due || SaveData::SecondAppRateFlg == 1) return false;
  LanguageSet();
  // Asked once the player has seen it: one who leaves the result before it comes is asked after another win.
  FollowUp::Show(*dialog1, [] { SaveData::SecondAppRateFlg = 1; });
  return true;
}

void SecondRateDialog::LanguageSet() const {
  secondRateMeesageText->SetText(ReviewWording(secondRateMeesageString, Text::EnjoyQuestion));
  secondRateButtonYText->SetText(ReviewWording(secondRateButtonYString, Text::EnjoyYes));
  secondRateButtonNoText->SetText(ReviewWording(secondRateButtonNoString, Text::EnjoyNo));
}

void SecondRateDialog::DialogPositive1() const {
  DialogOpenClose::Dismiss(*dialog1);
  rateDialog->Show();
}

void SecondRateDialog::Dialognegative1() const {
  DialogOpenClose::Dismiss(*dialog1);
  dialog2->Show();
}

void SecondRateDialog::DialogPositive2() const {
  const std::string feedback = inputField->GetText();
  // An empty form stays open and sends nothing; `Dialognegative2` is the way out without an
  // opinion.
  if (feedback.empty()) return;
  DialogOpenClose::Dismiss(*dialog2);
  dialog3->Show();
  QL::FeedBackManager::Send(kOpinion, feedback);
}

void SecondRateDialog::Dialognegative2() const { DialogOpenClose::Dismiss(*dialog2); }

void SecondRateDialog::DialogPositive3() const { DialogOpenClose::Dismiss(*dialog3); }
