#pragma once

#include "economy/wallet/diamond_text_set.h"

/// The way into a shop. The one for lives also shows the time to the next life.
class ShopActive : public Component {
 public:
  void ActiveButton();

  void Update() override;

  /// Either may be empty.
  Ref<Node> OnObject, OffObject;
  DiamondTextSet::ItemType itemType = DiamondTextSet::ItemType::Coin;
  Ref<Node> lifeTimeObje;
  Ref<Label> lifeRecoveryText;
};
