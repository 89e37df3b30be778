#pragma once

#include "engine/scene/node.h"

/// A dialog that follows a result on its own, such as a review prompt or a piece of news. A layer may hold it back
/// until the result has been read, and the player may leave before that: so it counts as shown only once it has come
/// on screen. What it changes then is saved at once.
class FollowUp : public Component {
 public:
  /// Shows `dialog`, and runs `onSeen` once it is on screen; never, if the player leaves first. A second call before
  /// then takes the place of the first.
  static void Show(Node& dialog, Action onSeen);

  void OnEnable() override { Seen(); }

 private:
  void Seen();

  Action onSeen;
};
