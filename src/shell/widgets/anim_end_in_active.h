#pragma once

#include "engine/scene/node.h"

class Animator;

/// Waits until the animator has left the state that it is in now, or has been through it once.
Wait WaitForAnimation(Ref<Animator> animator);

/// Hides its node when the node's animation has ended, and frees the back key.
class AnimEndInActive : public Component {
 public:
  explicit AnimEndInActive(Ref<Animator> animator) : animator(animator) {}

  void OnEnable() override { StartRoutine(HideAtEnd()); }

  /// Raised just before hiding.
  Event<> m_events;
  /// Hidden as well, when set.
  Ref<Node> activeOffObj;

 private:
  Routine HideAtEnd();

  Ref<Animator> animator;
};
