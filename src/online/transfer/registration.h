#pragma once

#include <array>

#include "online/transfer/transfer_menu.h"
#include "shell/text/localization.h"

class InputLimit;
class SaveDataSend;
class TextField;

/// Judges one field of the register dialog, and says why an entry will not do.
class SaveDataInputChack : public Component {
 public:
  enum class InputType { Name, Pass };

  Ref<SaveDataSend> saveDataSend;
  InputType inputType = InputType::Name;
  Ref<TextField> inputField;
  Ref<InputLimit> inputLimit;
  Ref<Label> text;
  /// Shown while the server is asked.
  Ref<Node> loadImage;

  bool GetOK() const { return ok; }
  /// For every change of the entry. A password is judged at once; an ID waits for the end of the edit.
  void Edited();
  /// Judges the entry.
  void EndChack();

  void OnEnable() override;

 private:
  Routine AskWhetherFree();
  void SetWaiting(bool waiting) const;
  void Conclude(bool usable, Caption message);

  bool ok = false;
};

/// The register dialog: leaves the save on the server under an ID and a password.
class SaveDataSend : public TransferForm {
 public:
  /// Of the ID and of the password.
  std::array<Ref<SaveDataInputChack>, 2> saveDataInputChack;
  Ref<Node> decisionCover;

  /// Covers the send button unless both entries can be used.
  void InputChack() const;
  void SaveDataSendButton();

 private:
  void CheckAgain() override { saveDataInputChack[0]->EndChack(); }
};
