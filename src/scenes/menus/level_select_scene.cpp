/*
 * Lays out the screen where a level, a difficulty and a match length are chosen for a battle
 * against the computer. LevelSelectManager owns the state; the builders here give it references to
 * the labels, medals and overlays that it updates, and the arrows and buttons call its methods.
 * The level buttons are not made here: the manager receives AddLevelButton and the grid to put
 * them in. Widgets are stored in the manager before later steps read them back from it.
 */
#include "scenes/menus/level_select_scene.h"

#include "menus/level/level_select_manager.h"
#include "menus/list/row_highlight.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/page.h"
#include "scenes/menus/help_dialog.h"
#include "text/battle_menus.h"
#include "text/common.h"

using namespace Theme;

namespace {

// Indexed by difficulty, from 0 for bronze to 2 for gold. Its size also sets how many medals a
// level button and the difficulty row have.
constexpr std::array kMedalColors{kBronze, kSilver, kGold};

/// A disc in the metal of that difficulty.
Box& AddMedal(Node& parent, float size, int difficulty) {
  // Half the size as corner radius makes the box round at any size.
  Box& medal = AddBox(parent, Vec2(size), kWhite, size / 2);
  medal.color = Lerp(kMedalColors[difficulty], kWhite, 0.35f);
  medal.bottomColor = kMedalColors[difficulty].Shaded(0.9f);
  AddImage(medal.GetNode(), Icon("star"), Vec2(size * 0.62f), kMedalColors[difficulty].Shaded(0.55f));
  return medal;
}

// Makes one cell of the grid. The number is left empty, and the medals are stored in order of
// difficulty, so medals[0] is the bronze one.
LevelSelectNode& AddLevelButton(Node& grid) {
  Node& cell = AddNode(grid, "EnemySet");
  auto& level = cell.Add<LevelSelectNode>();
  MakeTappable(cell, [&level] { level.EnemySet(); });

  Box& frame = AddBox(cell, {}, kNavy, 14);
  Node& face = Fill(frame.GetNode());
  Label& number = Resize(Place(AddLabel(face, "", kLarge + 3), {0, 11}), {60, 34});
  level.levelText = number;
  for (int difficulty = 0; difficulty < std::ssize(kMedalColors); ++difficulty) {
    // The offsets come to -20, 0 and 20, which centres the three sockets. A medal is 18 wide
    // against 17 for its socket, so it covers the socket fully, and the socket shows where a medal
    // is hidden.
    Node& socket = Place(AddBox(face, Vec2(17), kSoftInk.WithAlpha(0.35f), 9), {(difficulty - 1) * 20, -17}).GetNode();
    level.medals.emplace_back(AddMedal(socket, 18, difficulty).GetNode());
  }
  // The shade belongs to the face, so it grows with the number and medals when the level is
  // selected.
  level.lockImage = Fill(AddBox(face, {}, kNight.WithAlpha(0.6f), 14).GetNode());
  Pin(AddImage(*level.lockImage, Icon("lock"), Vec2(15), kHaze).GetNode(), {.right = 3, .top = 3});

  // Blends between the plain look at 0 and the selected one at 1. Halfway, the face is scaled by
  // 1.1 and the border is 2.75 wide. The face grows while the cell keeps its size, so the grid
  // does not shift.
  level.highlight = cell.Add<RowHighlight>([&frame, &face, &number](float selected) {
    face.localScale = Vec3(Lerp(1.f, 1.2f, selected));
    frame.color = Lerp(Lerp(kNight, kNavy, 0.6f), kMist, selected);
    frame.borderColor = Lerp(Lerp(kSlate, kBlue, 0.25f), kOrange, selected);
    frame.borderWidth = Lerp(2.f, 3.5f, selected);
    number.color = Lerp(kWhite, kInk, selected);
  });
  return level;
}

/// A value between two arrows, which are named `name`: the first steps down and the second up.
Label& AddCycler(Node& row, const std::string& name, const std::function<void(bool up)>& step, float fontSize) {
  // Each arrow captures its own copy of `step`. The callers pass a lambda that becomes a temporary
  // std::function, which is gone once the call is over, so a captured reference would dangle.
  IconButton(
      row, name, Icon("left"), [step] { step(false); }, Tone::Secondary)
      .Root()
      .size = {52, 46};
  Label& value = AddLabel(row, "", fontSize);
  Grow(value.GetNode());
  IconButton(
      row, name, Icon("right"), [step] { step(true); }, Tone::Secondary)
      .Root()
      .size = {52, 46};
  return value;
}

// The name has a fixed width of 96, so the cyclers of all rule rows start at the same place.
Node& AddRuleRow(Node& column, Caption name) {
  Node& row = AddRow(column, 56, {.gap = 6, .padding = {16, 6, 0, 0}});
  DressAsPanel(row);
  Resize(AddLabel(row, std::move(name), kBody - 1, kHaze, Align::Left), {96, 30});
  return row;
}

Label& AddGateLine(Node& card, Caption name, Color color) {
  Node& row = AddRow(card, 42, {.gap = 6, .padding = {14, 0}});
  DressAsWell(row);
  Grow(AddLabel(row, std::move(name), kBody - 1, kSoftInk, Align::Left).GetNode());
  return AddAmount(row, Icon("medal"), "", kBody + 1, color);
}

// The overlay fills the board but not the row with the level arrows above it, which therefore
// stays uncovered while a gate is shown. The card names the medals needed and those still to go.
void AddLockOverlay(Node& board, LevelSelectManager& manager) {
  Node& overlay = Fill(AddNode(board, "lockParent"));
  overlay.Add<HitArea>();
  manager.lockParent = overlay;
  Node& card = PopIn(Pin(AddColumn(overlay, {.gap = 8, .padding = 18, .fit = true}), {.left = 40, .right = 40}));
  DressAsCard(card);
  AddImage(card, Icon("lock"), Vec2(48), kSoftInk);
  AddParagraph(card, Text::GateWords);
  manager.openMedalCountText = AddGateLine(card, Text::GateNeeds, kInk);
  manager.remainingCountText = AddGateLine(card, Text::GateToGo, kOrange);
}

void AddLevels(Node& column, LevelSelectManager& manager) {
  manager.levelText = AddCycler(
      AddRow(column, 46), "EnemyTagNumberUpDown", [&](bool up) { manager.EnemyTagNumberUpDown(up); }, kHeading + 1);
  manager.levelTextColors = {kWhite, kSoftInk};
  Node& board = Grow(AddNode(column, "Board"));
  Node& grid = Fill(AddNode(board, "Levels"), {0, 4});
  grid.Add<Grid>(Cells{.columns = 5, .gap = Vec2(kGap)});
  manager.enemySelectParent = grid;
  manager.enemySelectOriginal = AddLevelButton;
  // Added after the grid, so that it is the later of the two children that fill the board.
  AddLockOverlay(board, manager);
}

void AddRules(Node& column, LevelSelectManager& manager) {
  Node& difficulty = AddRuleRow(column, Text::RuleDifficulty);
  manager.difficultyText = AddCycler(
      difficulty, "DifficultyUpDown", [&](bool up) { manager.DifficultyUpDown(up); }, kLarge - 1);
  for (int stake = 0; stake < std::ssize(kMedalColors); ++stake) {
    // The three medals share one spot beside the value. This needs difficultyText, so the cycler
    // has to be built first.
    Node& medal = Pin(AddMedal(manager.difficultyText->GetNode(), 26, stake).GetNode(), {.left = 4});
    // Compares with the static difficulty every frame, so exactly the matching medal shows,
    // whatever changed the value. The check is attached to the row, not to the medal that it
    // switches off.
    EachFrame(difficulty, [&medal, stake] { medal.SetActive(stake == LevelSelectManager::difficulty); });
  }
  manager.pointSetText = AddCycler(
      AddRuleRow(column, Text::RuleMatch), "PointSetUpDown", [&](bool up) { manager.PointSetUpDown(up); }, kLarge - 2);
}

}  // namespace

void BuildLevelSelectScene(Node& root) {
  auto& manager = root.Add<LevelSelectManager>();
  Page page(root, Text::CpuBattle, "TitleButton", LevelSelectManager::TitleButton);
  Node& footer = page.AddFooter();
  Node& column = Fill(AddColumn(page.body, {.gap = 8, .padding = {kMargin, 12}}));
  AddLevels(column, manager);
  AddRules(column, manager);

  PushButton(footer, "RacketSelectButton", Text::Rackets, Tone::Quiet, LevelSelectManager::RacketSelectButton).Wide(5);
  PushButton start(footer, "BattleStart", Text::Start, Tone::Primary, [&] { manager.BattleStart(); });
  manager.vsText = start.Wide(12).WithNote("");
  // The manager gets the button's control as well as its note, so it can act on both.
  manager.startButton = start.Control();

  manager.medalCountText = AddCounter(page.header, Icon("medal"));
  const Dialog help = BuildHelpDialog(page.canvas, "tutorialDialog", Text::CpuBattle,
                                      {{Icon("cpu"), kBlue, Text::BattleHelpLevels},
                                       {Icon("medal"), kNavy, Text::BattleHelpMedals},
                                       {Icon("lock"), kOrange, Text::BattleHelpGates}});
  manager.tutorialDialog = help.Root();
  // The name of the button is derived from the dialog's own name, so the two stay paired if the
  // dialog is renamed.
  IconButton(page.header, OpenerName(help.Root().name), Icon("help"), help.Opener());
}
