/*
 * Adds balance counters that open their shops, and puts a point cost on start buttons. For each
 * balance AddWallet builds the shop first, since the counter needs the shop's node and name, and
 * then AddShopEntry ties the two together through a ShopActive. Counters appear in the order of
 * the list.
 */
#include "scenes/economy/wallet.h"

#include "economy/wallet/shop_active.h"
#include "scenes/economy/shop_parts.h"
#include "scenes/economy/shops.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/page.h"
#include "text/common.h"

using namespace Theme;

namespace {

void AddLifeTimer(Node& counter, ShopActive& entry) {
  // The box is 18 high and pinned 9 below the bottom edge, so its lower half hangs out of the
  // counter.
  Node& holder = Pin(AddBox(counter, {54, 18}, kPink.Shaded(0.82f), 9).GetNode(), {.bottom = -9});
  holder.name = "lifeTimeObje";
  holder.Hide();
  entry.lifeTimeObje = holder;
  entry.lifeRecoveryText = AddLabel(holder, "", kSmall - 1);
}

Node& AddShopEntry(Node& row, ItemType balance, Node& shop) {
  // The entry sits on the row and not on its counter, so a row with several balances carries
  // several ShopActive components. The tap handler captures its own entry and need not look it up.
  ShopActive& entry = row.Add<ShopActive>();
  entry.OnObject = shop;
  entry.itemType = balance;
  Node& amount = AddCounter(row, IconOf(balance), OpenerName(shop.name), [&entry] { entry.ActiveButton(); }).GetNode();
  amount.Add<DiamondTextSet>(balance);
  // The counter returns its amount label, so the search upwards finds the button around it, and
  // the timer hangs on the whole counter.
  if (balance == ItemType::Life) AddLifeTimer(amount.FindAbove<Button>()->GetNode(), entry);
  return shop;
}

}  // namespace

Wallet AddWallet(Node& canvas, Node& row, std::initializer_list<ItemType> balances) {
  Wallet wallet;
  for (const ItemType balance : balances) {
    switch (balance) {
      case ItemType::Life: wallet.lifeShopDialog = AddShopEntry(row, balance, BuildLifeShop(canvas)); break;
      case ItemType::Coin: wallet.coinShop = AddShopEntry(row, balance, BuildCoinShop(canvas)); break;
      case ItemType::Point: wallet.pointShop = AddShopEntry(row, balance, BuildPointShop(canvas)); break;
    }
  }
  return wallet;
}

PointCost& AddPointCost(PushButton& start) {
  PointCost& cost = start.Root().Add<PointCost>();
  cost.usePointText = start.WithCost(IconOf(ItemType::Point), "");
  cost.shade = start.AddShade();
  // The marker starts hidden, and so does the shade above; both are stored in the PointCost to be
  // shown when needed.
  Node& marker = Pin(*AddTag(start.Root(), Text::NotEnoughPoints, kRed).GetNode().Parent(), {.right = 8, .top = -17});
  marker.name = "notPointEnough";
  Pulse(marker).Hide();
  cost.notPointEnough = marker;
  return cost;
}
