#pragma once

#include "engine/ui/button.h"
#include "scenes/kit/elements.h"

/// What a button is for, which gives it its colour.
enum class Tone {
  Primary,    ///< Orange: the one main action of a screen.
  Secondary,  ///< Blue.
  Quiet,      ///< Slate: side ways, and ways out.
  Reward,     ///< Green: something for nothing.
  Danger,     ///< Red: cannot be undone.
};

/// A rounded button with a lower lip that sinks and sounds when pressed. Its node is named after what it calls.
///
///     PushButton(footer, "BattleStartButton", Text::Start, Tone::Primary, start).Wide().WithCost(Icon("heart"), "1");
class PushButton {
 public:
  PushButton(Node& parent, std::string name, Caption text, Tone tone, Action onClick);

  /// Also scales the text to the height.
  PushButton& Sized(Vec2 size);
  PushButton& At(Vec2 position);
  /// Takes a share of its row.
  PushButton& Wide(float weight = 1);
  PushButton& FontSize(float size);
  /// Before the text.
  PushButton& WithIcon(Sprite icon);
  /// Sounds like going back.
  PushButton& Cancelling();
  /// For an action that makes its own sound.
  PushButton& Silent();

  /// A price after the text.
  Label& WithCost(Sprite icon, Caption amount);
  /// A second, smaller line.
  Label& WithNote(Caption note);
  /// A hidden veil; while it is shown the button looks out of reach but can still be pressed.
  Node& AddShade();

  Node& Root() const { return *root; }
  Button& Control() const { return root->Get<Button>(); }
  Label& Title() const { return *title; }
  /// The part that sinks: whatever is pinned to it sinks too.
  Node& Face() const { return *face; }

 private:
  Node* root;
  Node* face;
  Node* line;
  Label* title;
};

/// A square button with an icon and no text.
PushButton IconButton(Node& parent, std::string name, Sprite icon, Action onClick, Tone tone = Tone::Quiet);

/// Makes any node a button that shrinks a little and sounds when pressed: a list row, a picture.
Button& MakeTappable(Node& node, Action onClick);

/// "OpenHelpDialog" and "CloseHelpDialog" for the dialog "helpDialog": the names of buttons that do nothing else.
std::string OpenerName(std::string_view dialogName);
std::string CloserName(std::string_view dialogName);
