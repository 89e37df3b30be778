/*
 * Two `SaveDataInputChack` objects each judge one field and report to a shared `SaveDataSend`,
 * which uncovers its button when both are usable. A password is judged on the device alone, while
 * an ID of a fitting length is also checked with the server. Each verdict passes through
 * `Conclude`, so the button follows every change.
 */
#include "online/transfer/registration.h"

#include "data/save_data.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"
#include "engine/ui/text_field.h"
#include "online/transfer/used_takeover.h"
#include "online/transfer/user_save_data.h"
#include "shell/widgets/input_limit.h"
#include "text/transfer.h"

void SaveDataInputChack::OnEnable() {
  inputField->SetText("");
  EndChack();
}

// An edited ID loses its verdict at once, since that was about the old text.
void SaveDataInputChack::Edited() { inputType == InputType::Pass ? EndChack() : Conclude(false, {}); }

void SaveDataInputChack::EndChack() {
  // A question still open concerns an earlier judgement and must not conclude this one. The
  // stopped routine cannot end its own waiting state, so the next line does.
  StopAllRoutines();
  SetWaiting(false);
  inputLimit->Check();
  // Counts code points, not bytes: "é" as a single code point is 1, though it takes two bytes.
  const int length = static_cast<int>(Utf8::Decode(inputField->GetText()).size());
  if (length == 0) return Conclude(false, Text::TransferEmpty);
  if (!inputLimit->GetOK()) {
    return Conclude(false, length < InputLimit::MinNum ? Text::TransferTooShort : Text::TransferTooLong);
  }
  if (inputType == InputType::Pass) return Conclude(true, Text::TransferAvailable);
  StartRoutine(AskWhetherFree());
}

Routine SaveDataInputChack::AskWhetherFree() {
  // Withdraws approval first, so that the button stays covered during the wait. `SetWaiting` locks
  // the field, so the answer fits the ID on screen.
  Conclude(false, {});
  SetWaiting(true);
  const QL::Pending<bool> taken([&](auto keep) { return QL::Takeover::CheckName(inputField->GetText(), keep); });
  co_await taken.Ended();
  SetWaiting(false);
  if (!taken.Reply()) {
    Conclude(false, FailureText(taken));
  } else {
    Conclude(!*taken.Reply(), *taken.Reply() ? Text::TransferTaken : Text::TransferAvailable);
  }
}

void SaveDataInputChack::SetWaiting(bool waiting) const {
  loadImage->SetActive(waiting);
  inputField->interactable = !waiting;
}

void SaveDataInputChack::Conclude(bool usable, Caption message) {
  // Set before `InputChack`, which reads it through `GetOK`.
  ok = usable;
  text->SetText(std::move(message));
  saveDataSend->InputChack();
}

void SaveDataSend::InputChack() const {
  decisionCover->SetActive(!saveDataInputChack[0]->GetOK() || !saveDataInputChack[1]->GetOK());
}

void SaveDataSend::SaveDataSendButton() {
  StartRoutine(Submit(QL::Pending<QL::TakeoverJson>([&](auto keep) {
    // Element 0 is the ID and element 1 the password; the save is turned into JSON when the button
    // is pressed.
    return UsedTakeover::Instance().InsertData(SaveData::GenerateId, saveDataInputChack[0]->inputField->GetText(),
                                               saveDataInputChack[1]->inputField->GetText(),
                                               QL::UsedUserSaveData::CurrentJSON(), keep);
  })));
}
