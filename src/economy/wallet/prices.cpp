/*
 * Compares the player's balances with a price and shows any shortfall.
 */
#include "economy/wallet/prices.h"

#include "data/save_data.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "text/economy.h"

void PointCost::Set(int points) {
  cost = points;
  // Update compares against this snapshot, so one rise leads to one new check.
  nowPoint = SaveData::PointCount;
  usePointText->SetText(std::to_string(cost));
  shade->SetActive(nowPoint < cost);
  notPointEnough->SetActive(nowPoint < cost);
}

void PointCost::Update() {
  if (SaveData::PointCount > nowPoint) Set(cost);
}

void CoinShortage::Update() {
  const int coins = SaveData::CoinCount;
  // Having exactly the price is enough; 250 coins against 300 report 50 missing.
  const bool isShort = coins < price();
  noteText->GetNode().SetActive(isShort);
  if (isShort) noteText->SetText(Localization::Format(Text::CoinsMissing, price() - coins));
}
