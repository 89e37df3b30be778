/*
 * Sells an offer in two steps: PurchaseCheck stores the offer and asks, and PointPurchase, which
 * relies on those stored numbers, either swaps coins for points or opens the shortage dialog with
 * both balances untouched.
 */
#include "economy/wallet/point_shop.h"

#include "data/save_data.h"
#include "engine/ui/label.h"
#include "online/clients/game_history.h"
#include "shell/navigation/old_main_manager.h"
#include "text/economy.h"

void PointShop::PurchaseCheck(int offeredVolume, int offeredPrice) {
  volume = offeredVolume;
  price = offeredPrice;
  volumeText->SetText(std::to_string(volume));
  priceText->SetText(std::to_string(price));
  OldMainManager::DialogActive(true, confirmation);
}

void PointShop::PointPurchase() {
  OldMainManager::DialogActive(false, confirmation);
  if (SaveData::CoinCount < price) {
    OldMainManager::DialogActive(false, GetNode());
    OldMainManager::DialogActive(true, notEnoughDialog);
    return;
  }
  OldMainManager::DialogActive(true, purchaseDialog);
  SaveData::CoinCount -= price;
  SaveData::PointCount += volume;
  Store::Save();
  // The coins passed here are those left after paying: 500 coins and a price of 120 record 380.
  QL::GameHistory::InsertDiamondUse(QL::GameHistory::SpendType::Points, price, SaveData::CoinCount, volume);
}

void PointShopNode::OnEnable() {
  volumeText->SetText(std::to_string(volume));
  priceText->SetText(std::to_string(price));
  valueText->GetNode().Parent()->SetActive(valueCount > 0);
  valueText->SetText(std::to_string(valueCount) + Text::BonusSuffix());
}
