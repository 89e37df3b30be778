#pragma once

#include "engine/ui/control.h"

/// Calls `onClick` when a finger that came down on it lifts over it.
class Button : public Control {
 public:
  explicit Button(Action action = {}) {
    if (action) onClick.Add(std::move(action));
  }

  Event<> onClick;

 protected:
  void OnClick() override { onClick(); }
};
