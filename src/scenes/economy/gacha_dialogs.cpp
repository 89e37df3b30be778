/*
 * Builds what the player sees of the gacha, from the offer and the odds to the animation, the
 * result and the notice of too few coins. Each builder makes its nodes and writes the labels,
 * buttons and parents that have to change later into the fields of the GachaManager. The buttons
 * do nothing themselves but call back into that manager, so the flow from one dialog to the next
 * is decided there. Texts that depend on the draw or its price are left empty here.
 */
#include "scenes/economy/gacha_dialogs.h"

#include "data/server_save.h"
#include "economy/rackets/gacha_manager.h"
#include "engine/ui/canvas.h"
#include "match/models/racket_model_manager.h"
#include "scenes/economy/gacha_animation.h"
#include "scenes/economy/rarity_look.h"
#include "scenes/economy/shop_parts.h"
#include "scenes/economy/shops.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/motion.h"
#include "scenes/match/celebration.h"
#include "scenes/props/racket_stand.h"
#include "text/common.h"
#include "text/economy.h"

using namespace Theme;

namespace {

/// A dark window in a card, for things that shine.
Node& AddDisplayCase(Node& column, float height) {
  Box& back = AddBox(column, {0, height}, kBackdropTop, kRadius);
  back.bottomColor = kNight;
  return back.GetNode();
}

/// A golden capsule between four of the rarest rackets.
void AddPrizes(Node& column) {
  // Places are measured from the middle of the display and turns are in degrees. The rackets are
  // added before the capsule, so it lies in front of them.
  const struct {
    int racketNumber;
    Vec2 place;
    float turn;
  } prizes[] = {{35, {-124, -14}, 62}, {39, {124, -14}, 8}, {36, {-70, 22}, 50}, {37, {70, 22}, 20}};

  Node& display = AddDisplayCase(column, 170);
  AddRays(display, 170, kGold.WithAlpha(0.8f));
  float bobSeconds = 2;
  for (const auto& [racketNumber, place, turn] : prizes) {
    Image& picture = Place(AddImage(display, {}, Vec2(96)), place);
    RacketModelManager::RacketImageSet(racketNumber, picture);
    // The period grows before each use, giving 2.3, 2.6, 2.9 and 3.2 seconds, so that the four
    // rackets don't bob in step.
    Bob(picture.GetNode(), 6, bobSeconds += 0.3f).SetLocalEuler({0, 0, turn});
  }
  Node& holder = AddNode(display, "Capsule", {}, {0, -18});
  const Capsule capsule(Pulse(holder, 0.06f), 92, kGold);
}

Node& BuildOffer(Node& canvas, GachaManager& gacha) {
  Dialog dialog(canvas, "gachaPlayDiaog", Text::Gacha);
  dialog.CloseButton("GachaPlayDialogOff", [&gacha] { gacha.GachaPlayDialogOff(); });
  AddPrizes(dialog.Body());
  // AddTag returns the label inside the tag. Its parent is the whole tag, which is what has to
  // pulse and what the manager gets.
  gacha.firstDrawNote = Pulse(*AddTag(dialog.Body(), Text::FirstDraw, kPink).GetNode().Parent());
  dialog.Note(Text::GachaRule);
  // Passes a function and not a number, so that the price can be read anew after the dialog was
  // built.
  AddCoinCheck(dialog, [] { return ServerSave::GachaPrice.Get(); });
  dialog.BeginRow(60);
  dialog.Add("PercentCheck", Text::Odds, Tone::Quiet, [&gacha] { gacha.PercentCheck(); }).FontSize(kBody);
  PushButton start = dialog.Primary("GachaStart", Text::Draw, [&gacha] { gacha.GachaStart(); });
  // The price stands on two buttons, here and on the one for another draw in the result. Both
  // labels are collected in this list, so that they can be filled together.
  gacha.useCoinTexts.emplace_back(start.Wide(1.9f).WithCost(Icon("coin"), ""));
  return dialog.Root();
}

// Makes one row with empty texts and hands back the component that holds them. It isn't called
// here: BuildOdds stores it in the manager as the template for the rows, so its parameters must go
// on matching that field.
GachaPercentNode& AddOddsRow(Node& list, int racketNumber) {
  Node& line = AddRow(list, 50, {.gap = 10, .padding = {5, 10, 0, 0}, .across = Align::Center});
  DressAsWell(line);
  auto& row = line.Add<GachaPercentNode>();
  AddRacketTile(line, racketNumber, 42);
  row.nameText = AddLabel(line, "", kSmall + 1, kInk, Align::Left);
  Grow(row.nameText->GetNode());
  row.percentText = AddWord(line, "", kSmall + 1, kBlue);
  return row;
}

Node& BuildOdds(Node& canvas, GachaManager& gacha) {
  Dialog dialog(canvas, "percentcheckDiaog", Text::Odds);
  Node& legend = AddRow(dialog.Body(), 26, {.gap = 6, .along = Align::Center});
  for (int rarity = 0; rarity < kRarityCount; ++rarity) AddRarityTag(legend, rarity);
  ScrollView& list = AddList(dialog.Body(), {Dialog::kInnerWidth, 410}, {.gap = 5, .padding = {0, 14, 0, 0}});
  // The list is built empty. The manager gets its content node as the parent for the rows, along
  // with the scrollbar and the function that makes a row.
  gacha.percentParent = list.Content();
  gacha.percentScrollbar = list.GetNode().FindBelow<Scrollbar>();
  gacha.percentNodeOriginal = AddOddsRow;
  dialog.Add("PercentCheckDialogOff", Text::Close, Tone::Quiet, [&gacha] { gacha.PercentCheckDialogOff(); })
      .Cancelling();
  return dialog.Root();
}

// One complete effect for each rarity, all filling the same display. The Clip keeps the rays,
// which are 280, 360 and 440 wide, inside it. Rarity 0 gets paler rays and no twinkles, as 9 * 0
// is none, and only the rarest gets confetti.
Node& AddResultEffect(Node& display, int rarity) {
  Node& effect = Fill(AddNode(display, "RarityEffect"));
  const Color color = kRarityColors.at(rarity);
  effect.Add<Clip>();
  AddRays(effect, 280 + 80.f * static_cast<float>(rarity), color.WithAlpha(rarity == 0 ? 0.5f : 0.9f));
  AddTwinkles(effect, {150, 105}, 9 * rarity, color);
  if (rarity == kRarest) AddConfetti(effect);
  Pin(AddRarityTag(effect, rarity), {.left = 10, .top = 10});
  return effect;
}

Node& BuildResult(Node& canvas, GachaManager& gacha) {
  Dialog dialog(canvas, "gachaResultDialog", "", kOrange);
  gacha.resultTitleText = dialog.Title();
  Node& display = AddDisplayCase(dialog.Body(), 290);
  // The effects go in before the racket and the stars after it, so the racket shines in front of
  // its rays and the stars stay readable over both.
  for (int rarity = 0; rarity < kRarityCount; ++rarity) gacha.rarityEffects[rarity] = AddResultEffect(display, rarity);
  gacha.resultRacketParent = AddRacketShowcase(AddNode(display, "Prize", {}, {0, 14}), Vec2(240));
  Node& stars = Pin(AddNode(display, "Stars", {286, 38}), {.bottom = 8});
  stars.Add<Box>(kNight.WithAlpha(0.85f), 19);
  gacha.levelStars = AddLevelStars(stars, 28, kSlate);

  gacha.getRacketNameText = AddParagraph(dialog.Body(), "", kBody + 2);
  AddHoldings(dialog.Body(), {DiamondTextSet::ItemType::Coin});
  dialog.BeginRow(60);
  dialog.Secondary("GachaResultDialogOff", Text::Ok, [&gacha] { gacha.GachaResultDialogOff(); });
  PushButton again = dialog.Primary("GahcaOneMore", Text::OneMore, [&gacha] { gacha.GahcaOneMore(); });
  gacha.useCoinTexts.emplace_back(again.Wide(1.9f).WithCost(Icon("coin"), ""));
  // The manager gets the whole button as well as its price label, so it can act on the button
  // itself.
  gacha.gachaOneMoreButton = again.Root();
  return dialog.Root();
}

}  // namespace

// Meant to run once for a manager: a second call would replace the dialogs in its fields, but
// would append two more labels to useCoinTexts.
void BuildGachaDialogs(Node& canvas, GachaManager& gacha) {
  gacha.gachaPlayDiaog = BuildOffer(canvas, gacha);
  gacha.percentcheckDiaog = BuildOdds(canvas, gacha);
  gacha.gachaAnimation = BuildGachaAnimation(canvas, gacha);
  gacha.gachaResultDialog = BuildResult(canvas, gacha);
  gacha.notEnoughDialog = BuildNotEnoughCoins(canvas);
}
