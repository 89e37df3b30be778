#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Eases a list row between its plain look and its selected one.
class RowHighlight : public Component {
 public:
  /// Takes how selected the row is to look, from 0 to 1.
  using Pose = std::function<void(float)>;

  explicit RowHighlight(Pose pose) : pose(std::move(pose)) {}

  /// Takes the look at once: for a row that has just been given new content.
  void Snap(bool isSelected) {
    selected = isSelected;
    amount = selected ? 1 : 0;
  }

  void Animate() override {
    constexpr float kShareOfTheWayPerFrame = 0.35f;
    amount = Lerp(amount, selected ? 1.f : 0.f, kShareOfTheWayPerFrame);
    if (std::abs(amount - std::round(amount)) < 0.002f) amount = std::round(amount);
    pose(amount);
  }

  bool selected = false;

 private:
  Pose pose;
  float amount = 0;
};
