#pragma once

#include "engine/ui/control.h"

/// Lets only one of the toggles under its node be on. A touch never turns that one off.
class ToggleGroup : public Component {};

/// A switch that a touch turns on or off.
class Toggle : public Control {
 public:
  explicit Toggle(bool on = false) : on(on) {}

  bool IsOn() const { return on; }
  /// Calls `onChanged` when the value changes.
  void SetOn(bool value);

  Event<bool> onChanged;
  /// Shown while the toggle is on, and while it is off.
  Ref<Node> onMark, offMark;

  void Arrange() override;

 protected:
  void OnClick() override;

 private:
  bool on;
};
