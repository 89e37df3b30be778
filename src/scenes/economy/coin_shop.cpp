/*
 * Builds one dialog that shows the coins the player holds and lists ways to get more, under two
 * headings: as a coin shop and as the notice that there are too few coins.
 */
#include "scenes/economy/shop_parts.h"
#include "scenes/economy/shops.h"
#include "scenes/menus/help_dialog.h"
#include "text/common.h"
#include "text/economy.h"

using namespace Theme;

namespace {

// Both builders come here and differ only in name, title and title colour, so a new source of
// coins added below appears in both. Nothing is sold here: the one button just acknowledges.
Node& BuildCoinAdvice(Node& canvas, std::string name, Caption title, Color titleColor) {
  Dialog dialog(canvas, std::move(name), std::move(title), titleColor);
  CloseOnBackKey(dialog);
  AddHoldings(dialog.Body(), {DiamondTextSet::ItemType::Coin});
  dialog.Message(Text::CoinSources);
  Node& sources = AddColumn(dialog.Body(), {.gap = 6, .fit = true});
  AddHelpPoint(sources, {Icon("target"), kOrange, Text::CoinsFromMatches});
  AddHelpPoint(sources, {Icon("calendar"), kBlue, Text::CoinsFromLogin});
  AddHelpPoint(sources, {Icon("video"), kGreen, Text::CoinsFromVideos});
  AddHelpPoint(sources, {Icon("book"), kViolet, Text::CoinsFromTutorial});
  dialog.Acknowledge(Text::Ok);
  return dialog.Root();
}

}  // namespace

Node& BuildCoinShop(Node& canvas) { return BuildCoinAdvice(canvas, "coinShop", Text::Coins, kBlue); }

Node& BuildNotEnoughCoins(Node& canvas, const char* name) {
  return BuildCoinAdvice(canvas, name, Text::NotEnoughCoins, kRed);
}
