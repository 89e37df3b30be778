#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "shell/text/localization.h"

class Button;
class TextField;

/// The receive screen: fetches a save by its ID and password and puts it in place of this device's.
/// Nothing stored changes until the save has been checked and this device's own is backed up.
class SaveDataReception : public Component {
 public:
  Ref<TextField> idInput, passInput;
  Ref<Label> text;
  Ref<Button> OKButton;
  Ref<Node> loadObj, completeDialog, failureDialog;
  /// This game's save format, and that of a save that was too new for it.
  Ref<Label> ver_text, ver_receive_text;
  /// The part of the failure dialog that is about a save that is too new.
  Ref<Node> tooNewNotice;

  /// The OK button.
  void InputChack();
  /// The complete dialog's button: opens the title afresh, for the player who has arrived.
  static void Restart();

  void OnEnable() override;

 private:
  Routine Receive(std::string id, std::string password);
  void SetBusy(bool busy) const;
  void Refuse(Caption message) const;
  void Fail() const;
  void Complete() const;
};
