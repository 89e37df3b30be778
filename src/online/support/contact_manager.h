#pragma once

#include <string>

#include "engine/scene/component.h"

class Dropdown;
class TextField;

/// The contact form. It sends nothing itself: it drafts a mail to the support address in the player's mail application.
class ContactManager : public Component {
 public:
  /// The hint of the address field.
  static std::string ExampleMailAddress();

  Ref<Dropdown> dropdown;
  Ref<TextField> gmailInputField;
  Ref<Node> errorText;

  void OpenMailer();

  void OnEnable() override { Initialize(); }

 private:
  void Initialize();
  void SetDropDown();
  void ErrorGmail();
};
