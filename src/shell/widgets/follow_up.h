#pragma once

#include "engine/scene/node.h"

/// A dialog that comes on its own, such as a review prompt or a piece of news. It may be held back, behind a result
/// still being read or behind other dialogs, and the player may leave before that: so it counts as shown only once it
/// has come on screen. What it changes then is saved at once.
class FollowUp : public Component {
 public:
  /// Shows `dialog`, and runs `onSeen` once it is on screen; never, if the player leaves first. A second call before
  /// then takes the place of the first.
  static void Show(Node& dialog, Action onSeen);
  /// The same, with `show` to bring the dialog on, for one that opens in a way of its own.
  static void Show(Node& dialog, Action onSeen, const Action& show);

  void OnEnable() override { Seen(); }

 private:
  void Seen();

  Action onSeen;
};
