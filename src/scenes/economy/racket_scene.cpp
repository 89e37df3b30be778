/*
 * Builds the racket collection: a panel about one racket above a centring list, a footer to draw
 * or equip, and the dialogs that go with them. The managers are created first, and the helpers
 * then store the nodes they build in them. Rows are not built here but through a factory given to
 * the manager. Taps come back through lambdas that hold references to the managers, which
 * therefore have to live as long as the buttons do.
 */
#include "scenes/economy/racket_scene.h"

#include "data/racket_data.h"
#include "economy/rackets/gacha_manager.h"
#include "economy/rackets/racket_select_manager.h"
#include "economy/rackets/racket_select_parameter.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "match/models/check_model_move.h"
#include "scenes/economy/gacha_dialogs.h"
#include "scenes/economy/racket_row.h"
#include "scenes/economy/rarity_look.h"
#include "scenes/economy/wallet.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/page.h"
#include "scenes/menus/help_dialog.h"
#include "scenes/props/racket_stand.h"
#include "shell/widgets/dialog_open_close.h"
#include "text/common.h"
#include "text/economy.h"

using namespace Theme;

namespace {

constexpr float kPanelHeight = 262;
// The list gets the height that the header, panel, footer and banner leave over, so a taller panel
// means a shorter list.
constexpr float kListHeight = Screen::kCanvasHeight - kHeaderHeight - kPanelHeight - kFooterHeight - kBannerHeight;

// The white bar from AddMeter is the levelled value. The coloured base bar joins the same track
// after it and so draws over it, leaving white to show only where the levelled bar is longer. The
// stat is a member pointer, so it can be read from whichever RacketRanks is at hand.
void AddStat(Node& card, RacketSelectManager& manager, Caption name, float RacketRanks::*stat, Color color) {
  Box& levelled = AddMeter(card, std::move(name), kWhite);
  Node& track = *levelled.GetNode().Parent();
  Box& base = AddBox(track, {}, color, levelled.radius);
  Fill(base.GetNode());
  manager.meters.push_back({stat, base, levelled});
  Node& lock = AddBox(track, Vec2(22), kNight, 11).GetNode();
  AddImage(lock, Icon("lock"), Vec2(14), kHaze);
  // Meters and locks are appended together, once for each stat, so an index means the same stat in
  // both: 0 is power and 3 is stamina.
  manager.locks.emplace_back(lock);
}

void AddDetails(Node& panel, RacketSelectManager& manager) {
  Node& card = Grow(AddColumn(panel, {.gap = 4, .padding = {12, 12}, .along = Align::Center}));
  DressAsPanel(card);
  // Each rarity's tag is built up front and stored at its own index, so the rarity number finds it
  // directly.
  for (int rarity = 0; rarity < kRarityCount; ++rarity) manager.rarityIcons[rarity] = AddRarityTag(card, rarity);
  manager.nameText = Resize(AddLabel(card, "", kLarge), {0, 44});
  manager.nameText->shadow.color = kBlue;
  manager.starParent = Fill(AddNode(AddNode(card, "Level", {0, 28}), "starParent"));
  manager.stars = AddLevelStars(*manager.starParent, 22, kSlate);
  AddStat(card, manager, Text::Power, &RacketRanks::power, kCoral);
  AddStat(card, manager, Text::Spin, &RacketRanks::spin, kGold);
  AddStat(card, manager, Text::Control, &RacketRanks::control, kSky);
  AddStat(card, manager, Text::Stamina, &RacketRanks::stamina, kMint);
}

void AddInfoPanel(Node& body, RacketSelectManager& manager) {
  Node& panel = AddRow(body, kPanelHeight, {.gap = 4, .padding = {8, 14, 12, 10}});
  Pin(panel, {.left = 0, .right = 0, .top = 0});
  Node& stand = AddColumn(panel, {.across = Align::Center});
  stand.size.x = 180;
  manager.checkModelMove = AddRacketStand(AddNode(stand, "Stand"), {180, 218});
  manager.haveRacketCountText = AddLabel(stand, "", kSmall + 1, kHaze);
  AddDetails(panel, manager);
}

void AddCollection(Node& body, RacketSelectManager& manager) {
  const CentringList list(body, {Screen::kCanvasWidth, kListHeight}, kRacketRowPitch, 1.55f * kRacketRowPitch);
  Pin(list.view.GetNode(), {.bottom = 0}).Add<Box>(kNight.WithAlpha(0.3f));
  // A locked row does not slide out at the centre, so an arrow behind the rows points it out.
  Place(AddImage(list.centre, Icon("left"), Vec2(30), kOrange), {174, 0});
  list.centre.SetSiblingIndex(0);
  manager.nodeParent = list.view.Content();
  manager.scrollbar = list.scrollbar;
  manager.scrollSpeed = 4;
  // The capture binds to the marker node itself and not to the local list, which is gone once this
  // function returns. The manager is held by reference in the same way.
  manager.racketNodeOriginal = [&manager, &centre = list.centre](Node& parent, int number) -> RacketSelectParameter& {
    return AddRacketRow(parent, manager, centre, number);
  };
}

// The OK button runs the action passed in and not the dialog's own Closer, so that closing goes
// through the manager.
Node& BuildLockedDialog(Node& canvas, std::string name, Caption reason, std::string closeName, Action onClose) {
  Dialog dialog(canvas, std::move(name), Text::Locked);
  AddImage(dialog.Body(), Icon("lock"), Vec2(56), kSoftInk);
  dialog.Message(std::move(reason));
  dialog.Primary(std::move(closeName), Text::Ok, std::move(onClose));
  return dialog.Root();
}

Dialog BuildRacketHelp(Node& canvas) {
  const auto levels = [] { return Localization::Format(Text::RacketHelpLevel, RacketData::maxLevel); };
  return BuildHelpDialog(canvas, "helpDialog", Text::Rackets,
                         {{Icon("racket"), kOrange, Text::RacketHelpEquip},
                          {Icon("globe"), kBlue, Text::RacketHelpProgress},
                          {Icon("gift"), kGreen, Text::RacketHelpGacha},
                          {Icon("star"), kViolet, levels}});
}

}  // namespace

void BuildRacketSelectScene(Node& root) {
  auto& manager = root.AddChild("RacketSelectManager").Add<RacketSelectManager>();
  auto& gacha = root.AddChild("GachaManager").Add<GachaManager>();
  gacha.racketSelectManager = manager;

  Page page(root, Text::Rackets, "TitleButton", RacketSelectManager::TitleButton);
  AddInfoPanel(page.body, manager);
  AddCollection(page.body, manager);

  Node& footer = page.AddFooter();
  PushButton draw(footer, "GachaPlayDialogOn", Text::Gacha, Tone::Secondary, [&gacha] { gacha.GachaPlayDialogOn(); });
  // FontSize has to come before WithCost, which takes the price's size from the title at that
  // moment. The other way round, the price would keep the old scale.
  gacha.useCoinTexts.emplace_back(draw.Wide().FontSize(kLarge).WithCost(Icon("coin"), ""));
  gacha.gachaButton = draw.Root();
  PushButton(footer, "Select", Text::Equip, Tone::Primary, [&manager] { manager.Select(); }).Wide();

  AddWallet(page.canvas, page.header, {ItemType::Coin});
  const Dialog help = BuildRacketHelp(page.canvas);
  IconButton(page.header, OpenerName(help.Root().name), Icon("help"), help.Opener()).Root().size = {46, 46};

  // Build order matters among the dialogs on this canvas: StepBack fades a card while a later
  // sibling is open, so a dialog built further down counts as lying over the earlier ones.
  manager.nonRacketSelectDialog =
      BuildLockedDialog(page.canvas, "nonRacketSelectDialog", Text::LockedByProgress, "NonRacketSelectDialogOff",
                        [&manager] { manager.NonRacketSelectDialogOff(); });
  manager.nonGachaRacketSelectDialog =
      BuildLockedDialog(page.canvas, "nonGachaRacketSelectDialog", Text::LockedByGacha, "NonGachaRacketSelectDialogOff",
                        [&manager] { manager.NonGachaRacketSelectDialogOff(); });
  BuildGachaDialogs(page.canvas, gacha);
  // The result has a turning racket of its own, and filming two at once is slow without a graphics card.
  EachFrame(page.body, [&collection = page.body.Add<CanvasGroup>(), &result = *gacha.gachaResultDialog] {
    collection.alpha = DialogOpenClose::IsOpen(result) ? 0 : 1;
  });
}
