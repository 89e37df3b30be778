#pragma once

#include "engine/scene/component.h"

class Label;

/// Keeps a label at one of the player's balances, counting up or down to it when it changes.
class DiamondTextSet : public Component {
 public:
  enum class ItemType { Coin, Point, Life };

  explicit DiamondTextSet(ItemType itemType) : itemType(itemType) {}

  int HaveNum() const;

  void OnEnable() override;
  void Update() override;

 private:
  void Show(int amount);

  ItemType itemType;
  Ref<Label> uILabel;
  float nowDiamon = 0;
};
