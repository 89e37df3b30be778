#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "online/request/pending.h"
#include "online/transfer/takeover.h"
#include "shell/text/localization.h"

/// What to tell the player of a request that the server refused after too many wrong passwords; none for any other
/// failure, whose message stays that of the dialog.
std::optional<Caption> LockoutText(std::string_view serverError);

/// What to tell the player of a check that failed: the lockout, else that the server's reply could not be read, else
/// that no server answered.
Caption FailureText(std::string_view serverError, bool answered);
template <class T>
Caption FailureText(const QL::Pending<T>& check) {
  return FailureText(check.ServerError(), check.WasAnswered());
}

/// The transfer menu, whose button registers the save or, once it is registered, changes its ID or password.
class SaveDataDialogManager : public Component {
 public:
  Ref<Node> saveDialog, saveChangeDialog;
  Ref<Label> saveButtonText, nowIDText;

  void SelectDialog() const;
  static void BackLockChenge(bool backLock);
  void ChangeText() const;

  void OnEnable() override { ChangeText(); }
};

/// What the register and change dialogs share: sending their entries and showing what came of it.
class TransferForm : public Component {
 public:
  Ref<SaveDataDialogManager> sddm;
  Ref<Node> sendingDialog, completeDialog, failureDialog;
  Ref<Label> failureText;

  void Close() const;

 protected:
  /// Blocks the screen until the request ends. After a failure the form stays open, for another try.
  Routine Submit(QL::Pending<QL::TakeoverJson> request);
  /// A refusal may mean that what the form checked no longer holds.
  virtual void CheckAgain() = 0;
};
