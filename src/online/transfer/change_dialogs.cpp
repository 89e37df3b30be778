/*
 * Each change of an entry restarts one routine, which checks the lengths on the device, waits for
 * the typing to rest and then asks the server. Only a right password, in `AskAboutPassword`,
 * uncovers the button; the other endings leave it covered. The subclasses differ in what
 * `AskServer` asks first and in what their button submits.
 */
#include "online/transfer/change_dialogs.h"

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "online/transfer/used_takeover.h"
#include "shell/widgets/input_limit.h"
#include "text/transfer.h"

using namespace QL;

namespace {

/// Keeps a half-typed password from being sent and called wrong.
constexpr float kTypingRest = 0.5f;

}  // namespace

void ChangeForm::OnEnable() {
  nowIDText->SetText(Takeover::Name());
  for (const Ref<TextField>& field : inputField) field->SetText("");
  Chack();
}

void ChangeForm::Chack() {
  check.Stop();
  buttonCover->Show();
  loadObj->Hide();
  errorMessege->SetText("");
  check = StartRoutine(CheckEntries());
}

void ChangeForm::EndEdit() {
  // A covered button with no check running means that the last check ended without approval. An
  // uncovered one needs no second check.
  if (buttonCover->IsActiveSelf() && !check.IsRunning()) Chack();
}

std::string ChangeForm::Entry(int field) const { return inputField.at(field)->GetText(); }

Routine ChangeForm::CheckEntries() {
  for (const Ref<InputLimit>& limit : inputLimit) {
    limit->Check();
    if (!limit->GetOK()) co_return;
  }
  co_await RealSeconds(kTypingRest);
  loadObj->Show();
  co_await AskServer();
  loadObj->Hide();
}

Routine ChangeForm::AskAboutPassword(std::string password) {
  const Pending<bool> right([&](auto keep) { return Takeover::CheckPassword(password, keep); });
  co_await right.Ended();
  // The reply is true, false, or empty when the request failed, so the second test asks only
  // whether there is a reply.
  if (right.Reply() == true) {
    buttonCover->Hide();
  } else if (right.Reply()) {
    Reject(Text::TransferWrongPassword);
  } else {
    Reject(FailureText(right));
  }
}

void ChangeForm::Reject(Caption message) const { errorMessege->SetText(std::move(message)); }

void SaveDataIDDialog::OnEnable() {
  ChangeForm::OnEnable();
  // Has to follow the base class, which empties both fields.
  inputField[0]->SetText(Takeover::Name());
}

Routine SaveDataIDDialog::AskServer() {
  // The player's own ID would count as in use, so the check ends here, with the button still
  // covered.
  if (Entry(0) == Takeover::Name()) co_return;
  const Pending<bool> taken([&](auto keep) { return Takeover::CheckName(Entry(0), keep); });
  co_await taken.Ended();
  // An empty reply does not equal false, so a failed request goes to the else branch together with
  // a taken ID.
  if (taken.Reply() == false) {
    Routine password = AskAboutPassword(Entry(1));
    co_await password;
  } else {
    Reject(taken.Reply() ? Caption(Text::TransferIdInUse) : FailureText(taken));
  }
}

// `UpdateName` takes the password first and the new ID second, the reverse of the field order.
void SaveDataIDDialog::UpdateNameButton() {
  StartRoutine(Submit(
      Pending<TakeoverJson>([&](auto keep) { return UsedTakeover::Instance().UpdateName(Entry(1), Entry(0), keep); })));
}

void SaveDataPassDialog::UpdatePassButton() {
  StartRoutine(Submit(Pending<TakeoverJson>(
      [&](auto keep) { return UsedTakeover::Instance().UpdatePassword(Entry(0), Entry(1), keep); })));
}
