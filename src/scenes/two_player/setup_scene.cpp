/*
 * Builds the screen on which two players prepare a match on one device. A band across the middle
 * holds the shared choices: first server, table and rules. On each side of it lies a seat with a
 * racket carousel, stat meters and a ready button, and player 2's seat is turned by 180 degrees.
 * The setup manager is created first, because the builders store their nodes and scrollers in it
 * and the buttons call back into it. Texts in the band are made twice, once for each reader.
 */
#include "scenes/two_player/setup_scene.h"

#include <fmt/format.h>

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "menus/challenge/challenge_select_manager.h"
#include "menus/two_player/infinite_scroll.h"
#include "menus/two_player/off_line_battle_setting_manager.h"
#include "menus/two_player/racket_carousel.h"
#include "menus/two_player/racket_status_check.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/page.h"
#include "scenes/props/gimmick_picture.h"
#include "scenes/two_player/seats.h"
#include "shell/text/local_names.h"
#include "text/common.h"
#include "text/match.h"
#include "text/two_players.h"

using namespace Theme;

namespace {

using Setup = OffLineBattleSettingManager;

constexpr float kBandHeight = 208;
// The seats share equally what the band leaves: on a canvas 800 high, (800 - 208) / 2 = 296 each.
constexpr Vec2 kSeatSize{Screen::kCanvasWidth, (Screen::kCanvasHeight - kBandHeight) / 2};
constexpr Vec2 kCarouselSize{Screen::kCanvasWidth, 170};
constexpr float kWindowHeight = 96;

// Serves as a factory for the carousel's entries. The image starts empty, and `racketImage` is the
// link through which it gets its picture.
InfiniteScrollRacketNode& BuildRacketEntry(Node& strip) {
  Node& node = AddNode(strip, "Racket", Vec2(InfiniteScrollRacketNode::kWidth), {0, -40});
  auto& entry = node.Add<InfiniteScrollRacketNode>();
  Box& shadow = Place(AddBox(node, {60, 12}, kBannerStrip.WithAlpha(0.55f), 6), {0, -35});
  shadow.softness = 8;
  entry.shadow = shadow.GetNode();
  entry.racketImage = AddImage(node, {}, Vec2(88));
  return entry;
}

/// The chosen racket rises between the player's name and its own.
void AddCarousel(Node& seat, Setup::Side& side, bool isPlayer1) {
  Node& shelf = Pin(AddNode(seat, "Shelf", kCarouselSize), {.top = 2});
  Box& frame = AddBox(shelf, {104, kCarouselSize.y - 4}, SeatColor(isPlayer1).WithAlpha(0.6f));
  frame.bottomColor = SeatColor(isPlayer1).WithAlpha(0.08f);
  frame.borderWidth = 2;
  frame.borderColor = kGold;
  Place(AddGlow(shelf, 130, kWhite.WithAlpha(0.35f)), {0, 38});
  Pin(*AddRibbon(shelf, SeatName(isPlayer1), {138, 38}, SeatColor(isPlayer1)).GetNode().Parent(),
      {.left = 18, .top = 18});
  side.racketNameText = Resize(AddLabel(shelf, {}, 20), {152, 56});
  side.racketNameText->wrap = true;
  Pin(side.racketNameText->GetNode(), {.right = 10, .top = 10});

  Node& strip = AddNode(shelf, isPlayer1 ? "player1RacketScroll" : "player2RacketScroll", kCarouselSize);
  auto& view = strip.Add<ScrollView>(Axis::Horizontal);
  // An endless strip has no ends to stop at. The pitch must equal the width that BuildRacketEntry
  // gives an entry, or the scrolling steps would not fit the rackets.
  view.bounded = false;
  view.rowPitch = InfiniteScrollRacketNode::kWidth;
  side.racketScroll = strip.Add<InfiniteScrollRacketSet>();
  side.racketScroll->scroView = view;
  // The function itself is stored, not an entry, so the set can make as many as it needs.
  side.racketScroll->nodeOriginal = BuildRacketEntry;
}

RacketStatusCheck::Meter AddStat(Node& grid, Caption name, Color color) {
  Box& upgraded = AddMeter(grid, std::move(name), kWhite);
  // The base bar shares the white bar's parent and is added after it, so it lies on top: white
  // shows only where the upgraded value reaches beyond the base value.
  Box& base = AddBox(*upgraded.GetNode().Parent(), {}, color, upgraded.radius);
  Fill(base.GetNode());
  return {base, upgraded};
}

RacketStatusCheck& AddStats(Node& seat) {
  Node& grid = Pin(AddNode(seat, "Stats", {0, 52}), {.left = 14, .right = 14, .top = kCarouselSize.y + 4});
  DressAsPanel(grid);
  // Four stats in two columns make two rows of 22, which with a padding of 4 above and below fill
  // the panel's height of 52.
  grid.Add<Grid>(Cells{.columns = 2, .cell = {0, 22}, .gap = {18, 0}, .padding = {14, 4}});
  auto& status = grid.Add<RacketStatusCheck>();
  status.power = AddStat(grid, Text::Power, kCoral);
  status.spin = AddStat(grid, Text::Spin, kGold);
  status.control = AddStat(grid, Text::Control, kSky);
  status.stamina = AddStat(grid, Text::Stamina, kMint);
  return status;
}

Node& AddReadyCover(Node& seat) {
  // The stats end at 170 + 4 + 52 = 226 from the seat's top, so a height of 228 covers them and
  // the carousel but leaves the buttons at the bottom free.
  Box& veil = AddBox(seat, {0, kCarouselSize.y + 58}, kNight.WithAlpha(0.55f), 0);
  // While the cover is shown, it catches the touches meant for the carousel, so a player who is
  // ready cannot change rackets by accident.
  veil.takesTouches = true;
  Node& cover = Pin(veil.GetNode(), {.left = 0, .right = 0, .top = 0});
  PopIn(*AddRibbon(cover, Text::IsReady, {250, 60}, kGreen).GetNode().Parent()).localPosition.y = -20;
  cover.Hide();
  return cover;
}

void AddSide(Node& canvas, Setup& setup, bool isPlayer1) {
  Setup::Side& side = isPlayer1 ? setup.player1 : setup.player2;
  // This is the distance from the middle of the canvas to the middle of the seat. With seats 296
  // high it is (208 + 296) / 2 = 252, so the seat begins at 104, just where the band ends.
  Node& seat = AddSeat(canvas, isPlayer1, kSeatSize, (kBandHeight + kSeatSize.y) / 2);
  AddCarousel(seat, side, isPlayer1);
  side.status = AddStats(seat);
  side.nonTouchFilter = AddReadyCover(seat);

  constexpr Vec2 kButton(58, 54);
  Node& row = Pin(AddRow(seat, kButton.y), {.left = 14, .right = 14, .bottom = 9});
  IconButton(row, "Title", Icon("home"), Setup::Title).Cancelling().Root().size = kButton;
  const std::string number = isPlayer1 ? "1" : "2";
  // Ready and cancel share one action with the same argument, so it is up to Setup::Ready to tell
  // which of the two is meant.
  const Action toggle = [&setup, isPlayer1] { setup.Ready(isPlayer1); };
  side.readyButton = PushButton(row, "Ready" + number, Text::Ready, Tone::Primary, toggle).Wide().Root();
  side.cancelButton = PushButton(row, "Unready" + number, Text::Cancel, Tone::Quiet, toggle).Wide().Cancelling().Root();
  // Both buttons are wide and stand in the same row; with one hidden, the other has the space to
  // itself.
  side.cancelButton->Hide();
}

/// A window between two arrows. Returns the node that takes the entries.
Node& AddPicker(Node& band, const std::string& name, std::function<void(bool)> change) {
  Node& column = Grow(AddColumn(band, {.gap = 4}));
  // The button's action copies `change` and `up`, because it runs long after this function has
  // returned and its locals are gone.
  const auto addArrow = [&](bool up) {
    Node& arrow = IconButton(
                      column, name + (up ? "Up" : "Down"), Icon(up ? "up" : "down"), [change, up] { change(up); },
                      Tone::Secondary)
                      .Root();
    AlignSelf(arrow, Align::Stretch).size.y = kTouchTarget;
  };
  addArrow(true);
  Node& window = AddBox(column, {0, kWindowHeight}, kNavy, 14).GetNode();
  window.Add<Clip>();
  addArrow(false);
  return window;
}

InfiniteScroll& AddTablePicker(Node& band, Setup& setup) {
  Node& window = AddPicker(band, "GimmickChange", [&setup](bool up) { setup.GimmickChange(up); });
  // Entry 0 is the plain table and FallOut is included, so an entry's place in the window equals
  // its table number.
  for (int table = 0; table <= ChallengeSelectManager::FallOut; ++table) {
    Node& entry = AddImage(window, GimmickPicture(table), {140, kWindowHeight - 26}).GetNode();
    const std::string name = table == 0 ? Text::PlainTable() : LocalTableName(table);
    // The name appears on both edges of the picture, 37 from its middle, once for each player's
    // direction of reading.
    for (const bool isPlayer1 : {true, false}) {
      AddLabel(AddSeat(entry, isPlayer1, {136, 20}, 37), name, kSmall - 1).outline = {kNavy, 2};
    }
  }
  return window.Add<InfiniteScroll>();
}

InfiniteScroll& AddRulesPicker(Node& band, Setup& setup) {
  Node& window = AddPicker(band, "ScoreChenge", [&setup](bool up) { setup.ScoreChenge(up); });
  // The entries follow the order of scoreNumbers, so a place in the window is also an index into
  // that list.
  for (const RulePreset rules : Setup::scoreNumbers) {
    Node& entry = AddNode(window, "Rules");
    AddBox(entry, {128, 2}, kSlate, 1);
    for (const bool isPlayer1 : {true, false}) AddLabel(AddSeat(entry, isPlayer1, {136, 30}, 23), rules.Describe());
  }
  return window.Add<InfiniteScroll>();
}

/// Returns the arrow, which points at player 1 while it is not turned.
Node& AddServerButton(Node& band, Setup& setup) {
  PushButton button(band, "FirstServerChenge", "", Tone::Quiet, [&setup] { setup.FirstServerChenge(); });
  button.Root().size.x = 92;
  for (const bool isPlayer1 : {true, false}) {
    AddLabel(AddSeat(button.Face(), isPlayer1, {84, 24}, 72), Text::FirstServe, kSmall);
  }
  Node& arrow = AddNode(button.Face(), "serverRotationParent");
  // The disc lies above the node's centre and the two arrowheads below it, so turning the node by
  // 180 degrees makes it point at player 2.
  Place(AddBox(arrow, Vec2(30), kWhite, 15), {0, 20}).bottomColor = kGold;
  for (const float y : {-10.f, -28.f}) Place(AddImage(arrow, Icon("down"), Vec2(46), kOrange), {0, y});
  return arrow;
}

/// What both players share lies between them.
void AddSharedBand(Node& canvas, Setup& setup) {
  Node& band = AddRow(canvas, kBandHeight, {.gap = kGap, .padding = {14, 8}});
  band.Add<Box>(kNight);
  setup.serverRotationParent = AddServerButton(band, setup);
  setup.gimmickInfinitScroll = AddTablePicker(band, setup);
  setup.scoreInfinitScroll = AddRulesPicker(band, setup);
}

}  // namespace

void BuildOffLineBattleSettingScene(Node& root) {
  auto& setup = root.AddChild("OffLineBattleSettingManager").Add<Setup>();
  Node& canvas = AddCanvas(root);
  // The same colour is passed twice, so the backdrop looks alike from both ends.
  AddBackdrop(canvas, kBackdropTop, kBackdropTop);
  AddSharedBand(canvas, setup);
  for (const bool isPlayer1 : {true, false}) AddSide(canvas, setup, isPlayer1);
}
