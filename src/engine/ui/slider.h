#pragma once

#include "engine/ui/control.h"

/// Picks a number between `min`, at the left or the bottom, and `max`.
class Slider : public Control {
 public:
  explicit Slider(float min = 0, float max = 1, Axis axis = Axis::Horizontal)
      : min(min), max(max), axis(axis), value(min) {}

  float Value() const { return value; }
  /// Keeps the value in range and calls `onChanged` when it changes.
  void SetValue(float newValue);

  float min, max;
  Axis axis;
  bool wholeNumbers = false;
  Event<float> onChanged;
  /// Optional children: the handle travels from end to end, and the fill stretches from the low end to it.
  Ref<Node> handle, fill;

  void Arrange() override;

 protected:
  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;
  bool ClaimsDrag(Vec2) const override { return true; }

 private:
  float Travel() const;

  float value;
};
