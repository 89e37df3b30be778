/*
 * Runs the transfer menu and the sending of its forms. Whether a uid is stored decides both which
 * dialog opens and what the menu's labels say. A form's request goes through Submit, which waits
 * for its end, refreshes the menu and then shows the outcome, with a lockout worded apart from
 * other failures.
 */
#include "online/transfer/transfer_menu.h"

#include "engine/ui/label.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/widgets/dialog_open_close.h"
#include "text/transfer.h"

using QL::Takeover;

std::optional<Caption> LockoutText(std::string_view serverError) {
  const std::optional<QL::Lockout> lockout = QL::Lockout::Read(serverError);
  if (!lockout) return std::nullopt;
  if (!lockout->wait) return Text::TransferLockedOut;
  // Rounds up, so the player is never told too short a wait: 90 seconds become 2 minutes. A wait
  // of 0 would give 0 minutes, which the lower bound lifts to 1.
  const int minutes = std::max(1, static_cast<int>(std::chrono::ceil<std::chrono::minutes>(*lockout->wait).count()));
  return [minutes] { return Localization::Format(Text::TransferLockedOutFor, minutes); };
}

Caption FailureText(std::string_view serverError, bool answered) {
  return LockoutText(serverError).value_or(answered ? Text::TransferUnreadable : Text::TransferNoAnswer);
}

void SaveDataDialogManager::SelectDialog() const {
  // Both are hidden first, since the stored uid may have come or gone since the last opening. The
  // back lock set below is released by TransferForm::Close.
  saveDialog->Hide();
  saveChangeDialog->Hide();
  (Takeover::Uid().empty() ? saveDialog : saveChangeDialog)->Show();
  BackLockChenge(true);
}

void SaveDataDialogManager::BackLockChenge(bool backLock) { OldMainManager::SetBackLock = backLock; }

void SaveDataDialogManager::ChangeText() const {
  const bool registered = !Takeover::Uid().empty();
  saveButtonText->SetText(registered ? Text::TransferChange : Text::TransferRegister);
  nowIDText->SetText(registered ? Takeover::Name() : Text::TransferNoId());
}

void TransferForm::Close() const {
  DialogOpenClose::Dismiss(GetNode());
  SaveDataDialogManager::BackLockChenge(false);
}

Routine TransferForm::Submit(QL::Pending<QL::TakeoverJson> request) {
  sendingDialog->Show();
  co_await request.Ended();
  sendingDialog->Hide();
  // Comes after the wait, so the labels show a uid or name that the request has stored.
  sddm->ChangeText();
  failureText->SetText(LockoutText(request.ServerError()).value_or(Text::TransferNotSent));
  request.Reply() ? Close() : CheckAgain();
  OldMainManager::DialogActive(true, request.Reply() ? completeDialog : failureDialog);
}
