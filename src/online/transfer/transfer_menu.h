#pragma once

#include "engine/scene/component.h"
#include "online/request/pending.h"
#include "online/transfer/takeover.h"

class Label;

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

  void Close() const;

 protected:
  /// Blocks the screen until the request ends. After a failure the form stays open, for another try.
  Routine Submit(QL::Pending<QL::TakeoverJson> request);
  /// A refusal may mean that what the form checked no longer holds.
  virtual void CheckAgain() = 0;
};
