/*
 * Supplies the pieces that shop and gacha dialogs share: balance icons, rows of holdings, a coin
 * check, the picture of a trade and the show of bought goods. Most helpers add nodes to a column
 * and attach a component that keeps them up to date or reacts when they are shown, so callers need
 * not refresh them by hand.
 */
#include "scenes/economy/shop_parts.h"

#include "economy/wallet/prices.h"
#include "scenes/kit/motion.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/sound/play_sound.h"
#include "text/economy.h"

using namespace Theme;
using ItemType = DiamondTextSet::ItemType;

namespace {

/// Joins the back key's stack whenever its dialog is shown.
struct BackKeyTarget : Component {
  void OnEnable() override { OldMainManager::BackHideAdd(GetNode()); }
};

}  // namespace

Sprite IconOf(ItemType balance) {
  if (balance == ItemType::Coin) return Icon("coin");
  // Whatever is neither a coin nor a point gets the heart, so a new kind of balance would show one
  // too until it has its own case.
  return Icon(balance == ItemType::Point ? "gem" : "heart");
}

void CloseOnBackKey(const Dialog& dialog) { dialog.Root().Add<BackKeyTarget>(); }

void AddHoldings(Node& column, std::initializer_list<ItemType> balances) {
  Node& row = AddRow(column, 26, {.gap = 14, .along = Align::Center, .across = Align::Center});
  AddWord(row, Text::YouHave, kSmall, kSoftInk);
  for (const ItemType balance : balances) {
    AddAmount(row, IconOf(balance), "", kBody, kInk).GetNode().Add<DiamondTextSet>(balance);
  }
}

void AddCoinCheck(const Dialog& dialog, std::function<int()> price) {
  AddHoldings(dialog.Body(), {ItemType::Coin});
  CoinShortage& shortage = dialog.Root().Add<CoinShortage>();
  // The price is kept as a function and not a number, so it can be asked for again if it changes
  // after the dialog is built.
  shortage.price = std::move(price);
  shortage.noteText = AddLabel(dialog.Body(), "", kBody, kRed);
}

Trade::Trade(Node& column, Sprite goods, Caption priceCaption, Caption volumeCaption) {
  Node& row = AddRow(column, 76, {.gap = 16, .along = Align::Center, .across = Align::Center});
  DressAsWell(row);
  // Trade holds plain pointers to labels that live in the column's node tree. The struct can be
  // dropped at once, but its pointers must not be used after the column is gone.
  price = &AddAmount(row, Icon("coin"), std::move(priceCaption), 30, kInk);
  AddImage(row, Icon("right"), Vec2(24), kSoftInk);
  volume = &AddAmount(row, std::move(goods), std::move(volumeCaption), 30, kInk);
}

void AddGoods(Node& column, Sprite goods) {
  Node& stage = AddNode(column, "Goods", {0, 104});
  Pulse(AddGlow(stage, 170, kGold).GetNode(), 0.12f);
  PopIn(AddImage(stage, std::move(goods), Vec2(84)).GetNode(), 0.1f);
  stage.Add<PlaySound>(SoundName::Se::SE_CoinGet);
}
