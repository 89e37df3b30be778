#pragma once

#include "engine/scene/component.h"

class Label;

/// The point cost on a menu's start button, which is shaded and marked while the player is short of it.
class PointCost : public Component {
 public:
  /// Shows the cost and checks it. It is checked again whenever the balance rises.
  void Set(int points);
  int Get() const { return cost; }

  void Update() override;

  Ref<Label> usePointText;
  Ref<Node> shade, notPointEnough;

 private:
  int cost = 0;
  int nowPoint = 0;
};

/// Says how many more coins a price needs, for as long as it needs any.
class CoinShortage : public Component {
 public:
  void OnEnable() override { Update(); }
  void Update() override;

  std::function<int()> price;
  Ref<Label> noteText;
};
