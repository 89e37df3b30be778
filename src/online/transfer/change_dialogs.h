#pragma once

#include <array>

#include "online/transfer/transfer_menu.h"
#include "shell/text/localization.h"

class InputLimit;
class TextField;

/// A dialog that changes the transfer entry. Its OK button stays covered until the server has approved both fields.
class ChangeForm : public TransferForm {
 public:
  Ref<Label> nowIDText, errorMessege;
  std::array<Ref<TextField>, 2> inputField;
  std::array<Ref<InputLimit>, 2> inputLimit;
  Ref<Node> buttonCover, loadObj;

  /// For every change of an entry: forgets the last check, and starts another once the typing rests.
  void Chack();
  /// For the end of an edit: gives a check that failed another try.
  void EndEdit();

  void OnEnable() override;

 protected:
  std::string Entry(int field) const;
  /// Asks the server about entries of a usable length, and ends in `AskAboutPassword` or `Reject`.
  virtual Routine AskServer() = 0;
  /// Uncovers the button if the password is right.
  Routine AskAboutPassword(std::string password);
  void Reject(Caption message) const;

 private:
  Routine CheckEntries();
  void CheckAgain() override { Chack(); }

  RoutineHandle check;
};

/// Changes the transfer ID. Its fields are the new ID and the password.
class SaveDataIDDialog : public ChangeForm {
 public:
  void UpdateNameButton();

  void OnEnable() override;

 private:
  Routine AskServer() override;
};

/// Changes the password. Its fields are the current one and the new one.
class SaveDataPassDialog : public ChangeForm {
 public:
  void UpdatePassButton();

 private:
  Routine AskServer() override { return AskAboutPassword(Entry(0)); }
};
