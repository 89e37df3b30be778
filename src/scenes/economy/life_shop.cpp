/*
 * Builds the shop for lives, with one offer for coins and one for a video, and the dialogs that
 * ask before either and confirm afterwards. A LifeShop component on the shop dialog's root is the
 * centre: the builders hand it the labels, buttons and dialogs, and the buttons call its methods.
 * It must therefore exist before the offers are added. Prices and limits are read from ServerSave
 * and are not kept here.
 */
#include "economy/lives/life_shop.h"

#include "data/server_save.h"
#include "economy/lives/life_manager.h"
#include "economy/wallet/shop_active.h"
#include "scenes/economy/shop_parts.h"
#include "scenes/economy/shops.h"
#include "text/common.h"
#include "text/economy.h"

using namespace Theme;
using ItemType = DiamondTextSet::ItemType;

namespace {

constexpr Vec2 kOfferButton{192, 56};

void AddCountdown(const Dialog& dialog) {
  Node& row = AddRow(dialog.Body(), 26, {.gap = 6, .along = Align::Center, .across = Align::Center});
  AddImage(row, Icon("clock"), Vec2(20), kSoftInk);
  AddWord(row, Text::NextLifeIn, kBody, kSoftInk);
  // The timer sits on the dialog's root and is only told about the row, so it doesn't depend on
  // the row being shown.
  ShopActive& timer = dialog.Root().Add<ShopActive>();
  timer.itemType = ItemType::Life;
  timer.lifeTimeObje = row;
  timer.lifeRecoveryText = AddWord(row, "", kLarge, kPink);
}

/// Fills the left of an offer's row, and returns the label with the number of lives.
Label& AddOffer(Node& row, Caption lives) {
  // The spacer comes last and takes up the free width, so a button that the caller adds afterwards
  // ends up at the right edge.
  DressAsWell(row);
  Label& volume = AddAmount(row, Icon("heart"), std::move(lives), 32, kInk);
  AddSpacer(row);
  return volume;
}

Node& AddOfferRow(const Dialog& dialog) {
  return AddRow(dialog.Body(), 76, {.padding = {16, 10, 0, 0}, .across = Align::Center});
}

void AddCoinOffer(const Dialog& dialog, LifeShop& shop) {
  Node& row = AddOfferRow(dialog);
  shop.lifeVolumeText = AddOffer(row, "");
  PushButton buy(row, "CoinUseDialogOn", "", Tone::Primary, [&shop] { shop.CoinUseDialogOn(); });
  shop.priceText = buy.Sized(kOfferButton).FontSize(kLarge + 2).WithIcon(Icon("coin")).Title();
}

void AddVideoOffer(const Dialog& dialog, LifeShop& shop) {
  Node& row = AddOfferRow(dialog);
  // The number is fixed, so the returned label isn't kept, unlike the one in the coin offer.
  AddOffer(row, "+" + std::to_string(LifeShop::kLivesPerVideo));
  const auto addButton = [&row](std::string name, Action onClick) {
    PushButton button(row, std::move(name), Text::WatchVideo, Tone::Reward, std::move(onClick));
    return button.Sized(kOfferButton).FontSize(kBody).WithIcon(Icon("video"));
  };
  // Two buttons with the same look share the place at the end of the row: one that works, and one
  // without an action that can't be pressed. Both are in the row after the build, and the LifeShop
  // gets both so that it can switch between them.
  shop.videoOn = addButton("VideoCheckDialogOn", [&shop] { shop.VideoCheckDialogOn(); }).Root();
  const PushButton off = addButton("videoOff", {});
  off.Control().interactable = false;
  shop.videoOff = off.Root();
}

Node& BuildCoinUseDialog(Node& canvas, LifeShop& shop) {
  // The price on show and the coin check use this same function, so they can't disagree. The
  // lambda below takes it by copy, because it is called after this local is gone.
  const auto price = [] { return ServerSave::LifePurchasePrice.Get(); };
  Dialog dialog(canvas, "coinUseDialog", Text::ConfirmPurchase, kOrange);
  dialog.Message(Text::BuyLivesQuestion);
  Trade(
      dialog.Body(), Icon("heart"), [price] { return std::to_string(price()); },
      [] { return std::to_string(ServerSave::LifeMax); });
  AddCoinCheck(dialog, price);
  dialog.BeginRow();
  dialog.Add("CoinUseDialogOff", Text::Cancel, Tone::Quiet, [&shop] { shop.CoinUseDialogOff(); }).Cancelling();
  dialog.Primary("LifePurchase", Text::Buy, [&shop] { shop.LifePurchase(); });
  return dialog.Root();
}

Node& BuildVideoCheckDialog(Node& canvas, LifeShop& shop) {
  Dialog dialog(canvas, "videoCheckDialog", Text::WatchVideo, kGreen);
  // Given as a function, so the sentence is put together when the label asks for it and not once
  // during the build.
  dialog.Message([] { return Localization::Format(Text::LifeVideoQuestion, LifeShop::kLivesPerVideo); });
  dialog.BeginRow();
  dialog.Add("VideoCheckDialogOff", Text::Cancel, Tone::Quiet, [&shop] { shop.VideoCheckDialogOff(); }).Cancelling();
  dialog.Add("VideoRecovery", Text::Watch, Tone::Reward, [&shop] { shop.VideoRecovery(); }).WithIcon(Icon("video"));
  return dialog.Root();
}

Node& BuildLifeAddCheckDialog(Node& canvas, LifeShop& shop) {
  Dialog dialog(canvas, "lifeAddCheckDialog", Text::PurchaseDone, kGreen);
  AddGoods(dialog.Body(), Icon("heart"));
  shop.lifeAddText = dialog.Message("");
  AddHoldings(dialog.Body(), {ItemType::Life, ItemType::Coin});
  // Closes the receipt first and then the shop beneath it, so one press leads all the way out.
  dialog.Primary("LifeAddCheckDialogOff", Text::Ok, [&shop] {
    shop.LifeAddCheckDialogOff();
    shop.LifeRecoveryDialogOff();
  });
  return dialog.Root();
}

}  // namespace

Node& BuildLifeShop(Node& canvas) {
  // Added to the canvas and not to the dialog, so that it isn't tied to the shop being open.
  canvas.Add<LifeManager>();

  Dialog dialog(canvas, "lifeShopDialog", Text::LifeShop);
  LifeShop& shop = dialog.Root().Add<LifeShop>();
  dialog.CloseButton("LifeRecoveryDialogOff", [&shop] { shop.LifeRecoveryDialogOff(); });
  dialog.Note(Text::LivesUse);
  AddCountdown(dialog);
  AddCoinOffer(dialog, shop);
  AddVideoOffer(dialog, shop);
  dialog.Note([] { return Localization::Format(Text::LifeVideoRule, LifeShop::kLivesPerVideo); });
  AddHoldings(dialog.Body(), {ItemType::Life, ItemType::Coin});

  // These dialogs are made on the canvas, beside the shop dialog and not inside it. They keep a
  // reference to `shop`, which lives on that dialog's root, so the root must last as long as they
  // do.
  shop.coinUseDialog = BuildCoinUseDialog(canvas, shop);
  shop.videoCheckDialog = BuildVideoCheckDialog(canvas, shop);
  shop.lifeAddCheckDialog = BuildLifeAddCheckDialog(canvas, shop);
  shop.notEnoughDialog = BuildNotEnoughCoins(canvas);
  return dialog.Root();
}
