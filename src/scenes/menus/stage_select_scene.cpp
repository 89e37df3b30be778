/*
 * Builds the stage list screen: recycled rows with an opponent preview, a footer, skip buttons, a
 * panel for jumping to a stage, and the dialogs. StageSelectManager is added to the root early;
 * the builder then hands it nodes, dialogs and picture functions, and taps come back as calls to
 * its methods. The jump panel has a component of its own, whose Animator poses both the panel and
 * the button that opens it through named states.
 */
#include "scenes/menus/stage_select_scene.h"

#include "economy/lives/life_use_anim.h"
#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/ui/canvas.h"
#include "menus/list/row_highlight.h"
#include "menus/list/row_recycler.h"
#include "menus/preview/opponent_preview.h"
#include "menus/stage/stage_jump_panel.h"
#include "menus/stage/stage_select_manager.h"
#include "menus/stage/stage_select_node.h"
#include "scenes/economy/wallet.h"
#include "scenes/menus/help_dialog.h"
#include "scenes/menus/opponent_list.h"
#include "scenes/profile/profile_dialog.h"
#include "scenes/props/drill_picture.h"
#include "scenes/props/gimmick_picture.h"
#include "text/common.h"
#include "text/stage_menus.h"

using namespace Theme;

namespace {

// With the selected row centred at 88, its slot starts 88 - 66 = 22 below the top, which is the
// strip left for the row above.
constexpr float kRowPitch = 132;
/// Low enough for the edge of the next stage up to show.
constexpr float kCentreFromTop = 88;
constexpr Vec2 kRailButton{48, 48};

// Makes one reusable slot. The number and the pictures start blank, and the component keeps a
// handle to each so that they can be set once the slot stands for a stage.
StageSelectNode& AddStageRow(RowRecycler& rows, int slot) {
  const RowCard card(rows, slot, {.gap = 16, .padding = {12, 12}, .across = Align::Center});
  auto& row = card.content.Add<StageSelectNode>();
  row.highlight = card.highlight;
  Box& frame = AddBox(card.content, {112, 98}, Lerp(kNavy, kSlate, 0.5f), 12);
  frame.bottomColor = kNavy;
  row.tabelImage = AddImage(frame.GetNode(), {}, Vec2(100));

  Node& lines = Grow(AddColumn(card.content, {.gap = 4, .fit = true}));
  row.stageNumberText = AddLabel(lines, "", 31, kWhite, Align::Left);
  card.Ink(*row.stageNumberText);
  Node& marks = AddRow(lines, 36);
  row.countryImage = AddImage(marks, {}, {40, 36});
  row.nextUI = AddTag(marks, Text::NextUp, kOrange).GetNode().Parent();
  row.clearUI = AddTag(marks, Text::Clear, kGreen).GetNode().Parent();
  row.racketOpenImage = AddRacketBadge(marks, 36);
  return row;
}

/// Fills the room below stage 1, which is most of a new player's screen.
void AddCourseStart(Node& track) {
  // The negative bottom inset hangs the note below the track's lower edge, so it moves along with
  // the rows.
  Node& note = Pin(AddColumn(track), {.left = 76, .right = 76, .bottom = -164});
  AddImage(note, Icon("flag"), Vec2(48), kHaze.WithAlpha(0.6f));
  AddParagraph(note, Text::CourseStart, kBody, kHaze);
}

/// The skip buttons, in the gutter that the unselected rows leave on their left.
Node& AddSkipButtons(Node& body, StageSelectManager& manager) {
  Node& rail = Pin(AddColumn(body, {.gap = 6, .fit = true}), {.left = 12, .bottom = 8});
  rail.size.x = kRailButton.x;
  IconButton(rail, "SkipScrollUp", Icon("up"), [&] { manager.SkipScroll(true); }).Root().size = kRailButton;
  IconButton(rail, "SkipScrollDown", Icon("down"), [&] { manager.SkipScroll(false); }).Root().size = kRailButton;
  return rail;
}

// Registers the poses of the button and the panel. Each state works out its pose from its own
// progress t alone, so it does not build on where the previous state stopped.
Animator& AnimateJumpPanel(StageJumpPanel& panel, Node& button) {
  const auto showButton = [&button](float amount) {
    // At 0 the button is switched off, not just shrunk to nothing, so it cannot be tapped while
    // unseen.
    button.SetActive(amount > 0);
    button.localScale = Vec3(amount);
  };
  // The two CanvasGroups are added once, while this lambda is being made. The states below copy
  // the lambda, and the copies refer to the same groups.
  const auto showPanel = [&card = *panel.scrollButtons, &shade = panel.scrollFilter->Add<CanvasGroup>(),
                          &fade = panel.scrollButtons->Add<CanvasGroup>()](float amount) {
    // OutBack runs past 1 before it settles. Alpha is clamped against that, while the scale may
    // follow it: an amount of 1.1 gives 0.85 + 0.165 = 1.015, a slight swell.
    shade.alpha = fade.alpha = Clamp01(amount);
    card.localScale = Vec3(0.85f + 0.15f * amount);
  };
  auto& animator = panel.GetNode().Add<Animator>();
  animator.State("Hidden", 0, [=](float) { showButton(0); });
  animator.State("ScrollActiveButton_On", 0.2f, [=](float t) { showButton(Ease::OutBack(t)); });
  animator.State("ScrollActiveButton_Off", 0.2f, [=](float t) { showButton(1 - Ease::In(t)); });
  animator.State("ScrollSelect_On", 0.2f, [=](float t) { showPanel(Ease::OutBack(t)); });
  // Closing the panel takes the button away with it. At t = 0.5 the panel is half transparent and
  // the button half its size; at t = 1 the button is inactive.
  animator.State("ScrollSelect_Off", 0.25f, [=](float t) {
    showPanel(1 - t);
    showButton(1 - t);
  });
  return animator;
}

void AddJumpPanel(Page& page, StageSelectManager& manager) {
  auto& panel = Fill(AddNode(page.canvas, "JumpPanel")).Add<StageJumpPanel>();
  // Shared by the list button and the shade, so a tap outside the card also ends here.
  // SelectScrollActive gets no argument and must tell opening from closing by itself.
  const Action toggle = [&panel] { panel.SelectScrollActive(); };
  manager.jumpPanel = panel;
  // The skip buttons reach up to 8 + 48 + 6 + 48 = 110, so 116 keeps their gap of 6. Change it
  // together with AddSkipButtons.
  panel.scrollButtonParent = Pin(AddNode(page.body, "JumpMode", kRailButton), {.left = 12, .bottom = 116});
  Node& button = IconButton(*panel.scrollButtonParent, "SelectScrollActive", Icon("list"), toggle, Tone::Secondary)
                     .Silent()
                     .Root();
  button.size = kRailButton;

  panel.scrollFilter = Fill(AddNode(panel.GetNode(), "scrollFilter"));
  panel.scrollFilter->Add<Box>(kBannerStrip.WithAlpha(0.6f));
  panel.scrollFilter->Add<Button>(toggle);
  // Must start hidden: it fills the screen and would otherwise catch taps meant for the list.
  panel.scrollFilter->Hide();

  Node& card = AddColumn(panel.GetNode(), {.gap = kGap, .padding = {16, 14}, .fit = true});
  card.name = "scrollButtons";
  card.size.x = Dialog::kWidth;
  Pin(card, {.bottom = kBannerHeight + kFooterHeight + kMargin}).Hide();
  // Without takesTouches, a tap between the jump buttons could fall through to the shade and
  // toggle the panel.
  DressAsCard(card).takesTouches = true;
  AddLabel(card, Text::JumpToStage, kLarge, kInk);
  panel.scrollButtons = card;
  panel.scrollMoveAnim = AnimateJumpPanel(panel, button);

  manager.scrollSelectParent = AddNode(card, "Jumps");
  manager.scrollSelectParent->Add<Grid>(Cells{.columns = 4, .cell = {0, 54}, .gap = {8, 8}, .fit = true});
  // Makes a jump button on request. Stage IDs count from 0 and captions from 1: ID 0 reads "1" and
  // still passes 0 to SelectScroll. The ID is captured by value because it is a parameter of this
  // call.
  manager.scrollSelectNodeOriginal = [&manager](Node& parent, int stageID) -> Node& {
    const Action jump = [&manager, stageID] { manager.SelectScroll(stageID); };
    return PushButton(parent, "SelectScrollButton", std::to_string(stageID + 1), Tone::Secondary, jump).Root();
  };
}

/// The heart that flies from the counter to the start button.
LifeUseAnim& AddSpentLife(Node& canvas) {
  // The start point here and toPos below are fixed numbers. If the counter or the start button
  // moves, they have to be changed by hand.
  Node& heart = Place(AddImage(canvas, Icon("heart"), Vec2(28)), {11, 368}).GetNode();
  heart.Hide();
  auto& flight = heart.Add<LifeUseAnim>();
  flight.toPos = {95, -306};
  flight.maxScale = 3.5f;
  return flight;
}

Dialog BuildStageHelp(Node& canvas) {
  return BuildHelpDialog(canvas, "tutorialDialog", Text::Stage,
                         {{Icon("flag"), kBlue, Text::StageHelpCourse},
                          {Icon("heart"), kNavy, Text::StageHelpLives},
                          {Icon("racket"), kOrange, Text::StageHelpRackets}});
}

}  // namespace

void BuildStageSelectScene(Node& root) {
  Page page(root, Text::Stage, "TitleButton", StageSelectManager::TitleButton);
  Node& footer = page.AddFooter();
  OpponentList list(page, kRowPitch, kCentreFromTop);

  auto& manager = root.Add<StageSelectManager>();
  manager.list = list.rows;
  manager.preview = list.preview;
  manager.tableImages = GimmickPicture;
  // Wrapped in a lambda because DrillPicture also accepts a size, and a default argument is lost
  // when a function is passed by itself.
  manager.trainingImages = [](int drill) { return DrillPicture(drill); };
  for (int slot = 0; slot < std::ssize(list.rows.slots); ++slot) {
    manager.stageSelectNodes.emplace_back(AddStageRow(list.rows, slot));
  }
  AddCourseStart(*list.rows.track);
  manager.skipButtons = AddSkipButtons(page.body, manager);

  PushButton(footer, "RacketSelectButton", Text::Rackets, Tone::Quiet, StageSelectManager::RacketSelectButton).Wide(5);
  // The cost is a fixed caption, not read from the manager, so it must be kept in step with what a
  // battle really takes.
  PushButton(footer, "BattleStartButton", Text::Start, Tone::Primary, [&] { manager.BattleStartButton(); })
      .Wide(12)
      .FontSize(kHeading)
      .WithCost(Icon("heart"), "1");

  AddJumpPanel(page, manager);
  manager.lifeShopDialog = AddWallet(page.canvas, page.header, {ItemType::Life, ItemType::Coin}).lifeShopDialog;
  const Dialog help = BuildStageHelp(page.canvas);
  manager.tutorialDialog = help.Root();
  list.AddCornerButtons(help, BuildProfileDialog(page.canvas));
  manager.lifeAnim = AddSpentLife(page.canvas);
  // Added last so that it lies over everything placed on the canvas before it, the dialogs
  // included.
  manager.touchFilter = AddTouchFilter(page.canvas, "touchFilter");
}
