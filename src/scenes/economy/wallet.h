#pragma once

#include "economy/wallet/diamond_text_set.h"
#include "economy/wallet/prices.h"
#include "scenes/kit/buttons.h"

using ItemType = DiamondTextSet::ItemType;

/// The shops behind a row of counters; empty for a balance that the row does not show.
struct Wallet {
  Ref<Node> lifeShopDialog, coinShop, pointShop;
};

/// Adds live counters to a row. Each opens its shop, which goes on `canvas`; lives have their timer below them.
///
///     const Wallet wallet = AddWallet(page.canvas, page.header, {ItemType::Life, ItemType::Coin});
Wallet AddWallet(Node& canvas, Node& row, std::initializer_list<ItemType> balances);

/// Puts a point cost on a start button. The menu calls `Set` whenever its choice changes.
PointCost& AddPointCost(PushButton& start);
