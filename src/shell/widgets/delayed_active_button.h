#pragma once

#include "engine/scene/node.h"

class Button;

/// Keeps a button unusable for a while after each showing, so that a stray tap cannot press it.
class DelayedActiveButton : public Component {
 public:
  explicit DelayedActiveButton(Ref<Button> button, float activateTime = 2)
      : button(button), activateTime(activateTime) {}

  void OnEnable() override;

 private:
  Ref<Button> button;
  float activateTime;
};
