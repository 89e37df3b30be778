#pragma once

#include "scenes/kit/buttons.h"

/// A card over a dimmed screen that scales in and out, built hidden. It grows with what is added to it, top to bottom.
/// Its node is named after the field that holds it. Copies are handles to the same dialog.
///
///     Dialog dialog(canvas, "exitDialog", Text::Exit);
///     dialog.Message(Text::ExitQuestion);
///     dialog.BeginRow();
///     dialog.Cancel(Text::No);
///     dialog.Primary("ExitButton", Text::Yes, quit);
class Dialog {
 public:
  static constexpr float kWidth = 390;
  /// What is left of the width for the content.
  static constexpr float kInnerWidth = kWidth - 40;

  Dialog(Node& canvas, std::string name, Caption title, Color titleColor = Theme::kBlue);

  Label& Message(Caption text);
  /// Small print.
  Label& Note(Caption text);

  PushButton Primary(std::string name, Caption text, Action onClick);
  PushButton Secondary(std::string name, Caption text, Action onClick);
  PushButton Add(std::string name, Caption text, Tone tone, Action onClick);
  /// A quiet button that only closes the dialog.
  PushButton Cancel(Caption text);
  /// The main button, when all that it does is close the dialog.
  PushButton Acknowledge(Caption text);
  /// The buttons that follow stand side by side, until `EndRow`.
  Node& BeginRow(float height = 56);
  void EndRow() { row = nullptr; }
  /// The buttons and rows that follow share a column, so that they can be shown and hidden together.
  Node& BeginColumn();

  /// A cross on the corner that only closes the dialog, or that calls the named operation.
  PushButton CloseButton();
  PushButton CloseButton(std::string name, Action onClick);

  /// Actions that open and close it through the back key's stack.
  Action Opener() const;
  Action Closer() const;

  Node& Root() const { return *root; }
  /// The card's column, for content of any other kind.
  Node& Body() const { return *body; }
  /// The label is a child of its ribbon.
  Label& Title() const { return *title; }

 private:
  Node* root;
  Node* body;
  Label* title;
  Node* row = nullptr;
  Node* column = body;
};

/// The bare shell of a dialog, for one that is no card: the hidden root, with its dimming and its animation. Returns
/// the root's child "Frame", to be filled.
Node& AddDialogFrame(Node& canvas, std::string name);
