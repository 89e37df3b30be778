/*
 * Lays out the screen where a gimmick table and a level are chosen for a challenge.
 * ChallengeSelectManager holds the choice: the builders here create the widgets and store
 * references to them in it, and the taps call back into it. The body is stacked as a detail panel,
 * a recycling list of tables and a strip of level tabs, whose heights have to add up to the space
 * between header and footer.
 */
#include "scenes/menus/challenge_select_scene.h"

#include "engine/device/screen.h"
#include "menus/challenge/challenge_select_manager.h"
#include "menus/list/row_highlight.h"
#include "menus/list/row_recycler.h"
#include "scenes/economy/shops.h"
#include "scenes/economy/wallet.h"
#include "scenes/kit/fields.h"
#include "scenes/menus/opponent_list.h"
#include "scenes/props/gimmick_picture.h"
#include "shell/text/local_names.h"
#include "text/battle_menus.h"
#include "text/common.h"

using namespace Theme;

namespace {

constexpr float kRowPitch = 122;
constexpr float kDetailHeight = 138, kLevelsHeight = 72;
// What the other parts leave over, so a change to any of those heights resizes the list and not
// the page.
constexpr float kListHeight =
    Screen::kCanvasHeight - kHeaderHeight - kFooterHeight - kBannerHeight - kDetailHeight - kLevelsHeight;

// The card starts without picture or name, because a slot is reused for different tables as the
// list scrolls. NodeSet fills it in for a given gimmick number, and may do so again and again.
ChallengeSelectNode& AddTableCard(RowRecycler& rows, int slot) {
  const RowCard card(rows, slot, {.gap = 16, .padding = 8, .across = Align::Center});
  Node& frame = AddBox(card.content, Vec2(96), kNavy, 12).GetNode();
  Image& picture = AddImage(frame, {}, Vec2(96));
  Label& name = AddLabel(card.content, "", kHeading, kWhite, Align::Left);
  Grow(name.GetNode());
  card.Ink(name);

  auto& node = card.content.Add<ChallengeSelectNode>();
  node.highlight = card.highlight;
  node.NodeSet = [&picture, &name](int gimmickNumber) {
    picture.sprite = GimmickPicture(gimmickNumber);
    name.SetText(LocalTableName(gimmickNumber));
  };
  return node;
}

void AddDetail(Node& body, ChallengeSelectManager& manager) {
  Node& panel = AddColumn(body, {.gap = 2, .padding = {18, 10}});
  // The panel is 118 high and starts 12 below the top, which leaves 8 of the 138 free above the
  // list.
  panel.size.y = kDetailHeight - 20;
  DressAsPanel(Pin(panel, {.left = kMargin, .right = kMargin, .top = 12}));
  Node& heading = AddRow(panel, 36, {.gap = 8});
  AddImage(heading, Icon("bolt"), Vec2(26), kGold);
  manager.challengeDetailTitle = AddWord(heading, "", kHeading - 1);
  manager.vsText = AddLabel(heading, "", kSmall + 1, kSky, Align::Right);
  Grow(manager.vsText->GetNode());
  manager.challengeDetailText = AddLabel(panel, "", kBody, kHaze, Align::Left);
  manager.challengeDetailText->wrap = true;
  Grow(manager.challengeDetailText->GetNode());
}

// The number of colours sets the number of tabs, and the index is the level passed on, so level 0
// is green and level 4 violet.
void AddLevels(Node& body, ChallengeSelectManager& manager) {
  constexpr Color kColors[] = {kGreen, kBlue, kOrange, kRed, kViolet};
  Node& tabs = Pin(AddTabs(body, kPanel), {.left = 10, .right = 10, .bottom = 17});
  for (int level = 0; level < std::ssize(kColors); ++level) {
    AddTab(tabs, "GimmickLevelChange", LocalDifficulty(level), level == 0, kColors[level])
        .onChanged.Add([&manager, level](bool on) {
          // A tab also reports being switched off. Without this test the level that is being left
          // would be set as well.
          if (on) manager.GimmickLevelChange(level);
        });
  }
}

}  // namespace

void BuildChallengeSelectScene(Node& root) {
  auto& manager = root.Add<ChallengeSelectManager>();
  Page page(root, Text::Challenge, "TitleButton", ChallengeSelectManager::TitleButton);
  Node& footer = page.AddFooter();
  AddDetail(page.body, manager);
  // The marker lies one full pitch below the top of the list, which leaves room for one and a half
  // rows above the centre of the chosen one.
  RowRecycler& rows = AddRecyclingList(page.body, kListHeight, kRowPitch, kRowPitch);
  Pin(rows.GetNode(), {.bottom = kLevelsHeight});
  manager.list = rows;
  // The slots exist once AddRecyclingList returns, and nodes[i] has to be the card in slot i.
  for (int slot = 0; slot < std::ssize(rows.slots); ++slot) manager.nodes.emplace_back(AddTableCard(rows, slot));
  AddLevels(page.body, manager);

  PushButton(footer, "RacketSelect", Text::Rackets, Tone::Quiet, ChallengeSelectManager::RacketSelect).Wide(5);
  PushButton start(footer, "GimmickSelect", Text::Start, Tone::Primary, [&] { manager.GimmickSelect(); });
  manager.cost = AddPointCost(start.Wide(12));

  // The wallet comes before the dialog, which needs its point shop.
  const Wallet wallet = AddWallet(page.canvas, page.header, {ItemType::Coin, ItemType::Point});
  manager.coinNotEnoughDialog =
      BuildNotEnoughPoints(page.canvas, "coinNotEnoughDialog", Text::ChallengeCostsPoints, *wallet.pointShop);
}
