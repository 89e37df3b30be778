#include "scenes/economy/shop_parts.h"
#include "scenes/economy/shops.h"
#include "text/common.h"
#include "text/economy.h"

using namespace Theme;

namespace {

void AddSource(Node& column, std::string_view icon, Color color, Caption text) {
  Node& row = AddRow(column, 58, {.gap = 12, .padding = {10, 4}});
  DressAsWell(row);
  Node& disc = AlignSelf(AddBox(row, Vec2(40), color, 20).GetNode(), Align::Center);
  AddImage(disc, Icon(icon), Vec2(24));
  Label& advice = AddLabel(row, std::move(text), kSmall + 1, kInk, Align::Left);
  advice.wrap = true;
  Grow(advice.GetNode());
}

Node& BuildCoinAdvice(Node& canvas, std::string name, Caption title, Color titleColor) {
  Dialog dialog(canvas, std::move(name), std::move(title), titleColor);
  CloseOnBackKey(dialog);
  AddHoldings(dialog.Body(), {DiamondTextSet::ItemType::Coin});
  dialog.Message(Text::CoinSources);
  Node& sources = AddColumn(dialog.Body(), {.gap = 6, .fit = true});
  AddSource(sources, "target", kOrange, Text::CoinsFromMatches);
  AddSource(sources, "calendar", kBlue, Text::CoinsFromLogin);
  AddSource(sources, "video", kGreen, Text::CoinsFromVideos);
  AddSource(sources, "book", kViolet, Text::CoinsFromTutorial);
  dialog.Acknowledge(Text::Ok);
  return dialog.Root();
}

}  // namespace

Node& BuildCoinShop(Node& canvas) { return BuildCoinAdvice(canvas, "coinShop", Text::Coins, kBlue); }

Node& BuildNotEnoughCoins(Node& canvas, const char* name) {
  return BuildCoinAdvice(canvas, name, Text::NotEnoughCoins, kRed);
}
