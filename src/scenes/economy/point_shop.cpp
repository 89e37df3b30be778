/*
 * Builds the shop that sells points for coins. Each offer's row carries a PointShopNode with its
 * numbers and a link to the one PointShop, and a press on its button goes through that node. The
 * confirmation and the receipt are built once and shared by all offers, so the confirmation takes
 * its price from the PointShop and not from a row.
 */
#include "economy/wallet/point_shop.h"

#include "scenes/economy/shop_parts.h"
#include "scenes/economy/shops.h"
#include "text/common.h"
#include "text/economy.h"

using namespace Theme;
using ItemType = DiamondTextSet::ItemType;

namespace {

struct Offer {
  int points, coins, bonusPercent;
};
// The bonus is measured against the first two offers, which give 5 points for 6 coins. At that
// rate 300 coins would buy 250 points, and 275 is 10 percent more; 600 coins would buy 500, and
// 600 is 20 percent more. The percentages are written by hand, so they must be changed along with
// the points and coins.
constexpr Offer kOffers[] = {{25, 30, 0}, {100, 120, 0}, {275, 300, 10}, {600, 600, 20}};

// The labels start empty and are handed to the node along with the numbers. The tag is made for a
// bonus of 0 too, and what it then shows is up to the node.
void AddOffer(Node& column, PointShop& shop, Offer offer) {
  Node& row = AddRow(column, 66, {.gap = 8, .padding = {12, 8, 0, 0}, .across = Align::Center});
  DressAsWell(row);
  PointShopNode& node = row.Add<PointShopNode>();
  node.pointShop = shop;
  node.volume = offer.points;
  node.price = offer.coins;
  node.valueCount = offer.bonusPercent;
  node.volumeText = AddAmount(row, Icon("gem"), "", kHeading, kInk);
  node.valueText = AddTag(row, "", kPink);
  AddSpacer(row);
  PushButton buy(row, "PurchaseCheck", "", Tone::Secondary, [&node] { node.PurchaseCheck(); });
  node.priceText = buy.Sized({104, 52}).WithIcon(Icon("coin")).Title();
}

Node& BuildConfirmation(Node& canvas, PointShop& shop) {
  Dialog dialog(canvas, "confirmation", Text::ConfirmPurchase, kOrange);
  dialog.Message(Text::BuyPointsQuestion);
  const Trade trade(dialog.Body(), Icon("gem"));
  shop.priceText = trade.price;
  shop.volumeText = trade.volume;
  // Reads the price at the time of the check, because it depends on the offer chosen and isn't
  // known when the dialog is built.
  AddCoinCheck(dialog, [&shop] { return shop.price; });
  dialog.BeginRow();
  dialog.Cancel(Text::Cancel);
  dialog.Primary("PointPurchase", Text::Buy, [&shop] { shop.PointPurchase(); });
  return dialog.Root();
}

Node& BuildReceipt(Node& canvas) {
  Dialog dialog(canvas, "purchaseDialog", Text::PurchaseDone, kGreen);
  AddGoods(dialog.Body(), Icon("gem"));
  dialog.Message(Text::PointsBought);
  AddHoldings(dialog.Body(), {ItemType::Point, ItemType::Coin});
  dialog.Acknowledge(Text::Ok);
  return dialog.Root();
}

}  // namespace

Node& BuildPointShop(Node& canvas) {
  Dialog dialog(canvas, "pointShop", Text::PointShop);
  CloseOnBackKey(dialog);
  PointShop& shop = dialog.Root().Add<PointShop>();
  dialog.CloseButton();
  dialog.Note(Text::PointsUse);
  Node& offers = AddColumn(dialog.Body(), {.gap = 8, .fit = true});
  for (const Offer offer : kOffers) AddOffer(offers, shop, offer);
  AddHoldings(dialog.Body(), {ItemType::Point, ItemType::Coin});

  shop.confirmation = BuildConfirmation(canvas, shop);
  shop.purchaseDialog = BuildReceipt(canvas);
  shop.notEnoughDialog = BuildNotEnoughCoins(canvas);
  return dialog.Root();
}

Node& BuildNotEnoughPoints(Node& canvas, const char* name, TextKey why, Node& pointShop) {
  Dialog dialog(canvas, name, Text::NotEnoughPoints, kRed);
  AddImage(dialog.Body(), Icon("gem"), Vec2(64));
  dialog.Message(why);
  dialog.BeginRow();
  dialog.Cancel(Text::Close);
  // Takes a copy of the closer, since `dialog` is a local, but a reference to the shop's node,
  // which must outlive this dialog. The notice closes before the shop opens, so the two don't
  // stand open together.
  dialog.Primary(OpenerName(pointShop.name), Text::Buy, [&pointShop, close = dialog.Closer()] {
    close();
    pointShop.Show();
  });
  return dialog.Root();
}
