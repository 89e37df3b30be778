/*
 * Fills the review dialog with the server's wording or the built-in one, and records the player's
 * answer. The title's variant shares the buttons and overrides only the wording and the count that
 * "later" resets. Its RateCheck counts the run, decides once whether to ask, and queues the dialog
 * at each visit until it has been seen.
 */
#include "shell/review/rate_dialog.h"

#include "data/save_data.h"
#include "data/server_save.h"
#include "engine/device/device.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "shell/navigation/dialog_queue.h"
#include "shell/review/review_wording.h"
#include "shell/review/store_page.h"
#include "shell/widgets/dialog_open_close.h"
#include "text/title.h"

// The wording is read whenever the dialog is enabled, so texts that have changed since the last
// time are picked up.
void RateDialog::OnEnable() {
  const Wording server = ServerWording();
  titleText->SetText(ReviewWording(server.title, Text::ReviewTitle));
  messageText->SetText(ReviewWording(server.message, Text::ReviewMessage));
  rateButtonText->SetText(ReviewWording(server.rateButton, Text::ReviewRate));
}

void RateDialog::RatePositive() {
  SaveData::AppRateFlg = 1;
  SaveData::FirstAppRateFlg = 1;
  // Saves the answer before the store page takes the player out of the app.
  Finish();
  Device::OpenUrl(StorePage());
}

void RateDialog::RateNegative() {
  // A refusal sets the same flag as a rating, and RateCheck finds no dialog due while it is set.
  SaveData::AppRateFlg = 1;
  Finish();
}

void RateDialog::RateNeutral() {
  // Virtual, so the title's dialog resets its count of runs and leaves the count of matches alone.
  RestartCount();
  Finish();
}

void RateDialog::Finish() const {
  Store::Save();
  DialogOpenClose::Dismiss(GetNode());
}

bool RateDialog::MayAsk() { return !Store::TroubledAtOpen(); }

RateDialog::Wording RateDialog::ServerWording() const {
  return {ServerSave::RateDialogTitleJP, ServerSave::RateDialogMessageJP, ServerSave::RateDialogRateButtonJP};
}

void RateDialog::RestartCount() const { SaveData::AppRateCount = 0; }

bool RateDialogTitle::RateCheck() {
  // Leaves before the counting, so a run in which asking is switched off adds nothing to the
  // count.
  if (ServerSave::TitleRateDialogActive == 0 || !MayAsk()) return false;
  // The exchange returns the old flag, so only the first call in a run gets in. With a stored
  // count of 4 and a threshold of 5, this run makes it 5 and the dialog is due.
  if (!std::exchange(TitleRateShownFlg, true)) {
    ++SaveData::TitleAppRateCount;
    titleRateDue = SaveData::AppRateFlg == 0 && SaveData::TitleAppRateCount >= ServerSave::TitleRateDialogShowCount;
  }
  // The decision outlasts the visit: a return to the title in the same run queues the dialog again
  // if it has not been seen.
  if (!titleRateDue) return false;
  // The queue puts it on the back key's stack when its turn comes. Left unseen, it asks at the next visit instead.
  DialogQueue::Enqueue(DialogQueue::Turn::Review, GetNode(), /*stacked=*/true, [] { titleRateDue = false; });
  // True means that the dialog is queued or already up, not that the player has seen it.
  return true;
}

RateDialog::Wording RateDialogTitle::ServerWording() const {
  return {ServerSave::RateDialogTitleJP4, ServerSave::RateDialogMessageJP4, ServerSave::RateDialogRateButtonJP4};
}

// Counting begins again at 0, so with a threshold of 5 the fifth counted run from here asks again.
void RateDialogTitle::RestartCount() const { SaveData::TitleAppRateCount = 0; }
