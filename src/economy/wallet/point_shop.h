#pragma once

#include "engine/scene/component.h"

class Label;

/// Sells points for coins. It sits on the shop's dialog.
class PointShop : public Component {
 public:
  /// Asks whether to take an offer.
  void PurchaseCheck(int offeredVolume, int offeredPrice);
  void PointPurchase();

  Ref<Node> confirmation;
  Ref<Label> volumeText, priceText;
  /// The offer being confirmed.
  int volume = 0, price = 0;
  Ref<Node> purchaseDialog, notEnoughDialog;
};

/// One offer of the point shop.
class PointShopNode : public Component {
 public:
  void PurchaseCheck() { pointShop->PurchaseCheck(volume, price); }

  void OnEnable() override;

  Ref<PointShop> pointShop;
  Ref<Label> volumeText;
  int volume = 100;
  Ref<Label> priceText;
  int price = 120;
  /// The text of the bonus badge, which is its parent.
  Ref<Label> valueText;
  /// The bonus in percent.
  int valueCount = 0;
};
