#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

class Box;
class Label;
enum class EditKey;

/// A text that the player edits, also through an input method. It counts as pressed while it is being edited.
class TextField : public Control {
 public:
  /// Gives the node the children that show the text, the placeholder and the caret.
  explicit TextField(Insets padding = {12, 6}) : padding(padding) {}

  std::string GetText() const;
  /// Drops what the field does not allow, and calls `onChanged` when the text changes.
  void SetText(std::string_view newText);

  /// The caret takes the text's colour.
  Label& TextLabel() const { return *label; }
  /// Shown while the field is empty.
  Label& Placeholder() const { return *placeholder; }

  void Focus();
  /// Ends the edit, as Enter or a touch elsewhere does.
  void Blur();
  static TextField* Focused();

  bool masked = false;
  bool multiLine = false;
  /// In characters; zero for no limit.
  int maxLength = 0;
  Event<const std::string&> onChanged, onEndEdit;

  ControlState State() const override;
  void Arrange() override;

 protected:
  void OnAttach() override;
  void Update() override;
  void OnDisable() override { Blur(); }
  void OnClick() override;
  void OnPress(Vec2 point) override { touched = point; }

 private:
  void Replace(int begin, int end, std::u32string_view inserted);
  void Press(EditKey key);
  void ShowCaret(Vec2 caretPosition);
  void Slide(Vec2 window, Vec2 caretPosition);

  Insets padding;
  Ref<Label> label, placeholder;
  Ref<Box> caretBar, underline;
  std::u32string text, composition;
  int caret = 0;
  float blinkTime = 0;
  Vec2 touched{0, 0};
};
