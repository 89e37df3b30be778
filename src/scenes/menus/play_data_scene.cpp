/*
 * Lays out the screen of the player's records: a grid of six figures, two panels of rates and a
 * dialog to reset them all. The builders create empty labels and bars and store them in
 * PlayDataManager, which also handles the opening, closing and confirming of the reset. Nothing
 * here reads or formats a record.
 */
#include "scenes/menus/play_data_scene.h"

#include "menus/statistics/play_data_manager.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/page.h"
#include "text/common.h"
#include "text/stage_menus.h"

using namespace Theme;

namespace {

/// A light card with an icon, a name and one large figure.
Label& AddFigure(Node& grid, Sprite icon, Color color, Caption name) {
  Node& card = AddRow(grid, 0, {.gap = 8, .padding = {10, 0}});
  DressAsCard(card, kRadius);
  Node& disc = AlignSelf(AddBox(card, Vec2(44), color, 22).GetNode(), Align::Center);
  AddImage(disc, std::move(icon), Vec2(27));
  Node& words = Grow(AddColumn(card, {.gap = -3, .along = Align::Center}));
  AddLabel(words, std::move(name), kSmall, kSoftInk, Align::Left);
  // The label starts empty and is returned, so that the caller can store it as the place for the
  // figure.
  return AddLabel(words, "", kLarge + 1, kInk, Align::Left);
}

// Fits its height to its content, so a rate can be added without changing a size here.
Node& AddPanel(Node& column, Caption heading) {
  Node& panel = AddColumn(column, {.gap = 3, .padding = {16, 9}, .fit = true});
  DressAsPanel(panel);
  AddLabel(panel, std::move(heading), kBody, kGold, Align::Left);
  return panel;
}

// Returns the figure and its bar together, as the pair that shows one rate.
PlayDataManager::Rate AddRate(Node& panel, Caption name, Color color) {
  Node& row = AddRow(panel, 25, {.gap = 8});
  Resize(AddLabel(row, std::move(name), kSmall + 1, kHaze, Align::Left), {136, 25});
  Box& bar = AddBar(row, {0, 12}, color);
  // The bar's parent is what grows, since the bar itself lies inside it. It takes the width left
  // between the name of 136 and the figure of 80, and as these are fixed, the bars of all rows
  // line up.
  Grow(*bar.GetNode().Parent());
  return {Resize(AddLabel(row, "", kSmall + 2, kWhite, Align::Right), {80, 25}), bar};
}

// Two columns turn the six figures into three rows, filled in the order of these calls.
void AddFigures(Node& column, PlayDataManager& records) {
  Node& grid = AddNode(column, "Figures");
  grid.Add<Grid>(Cells{.columns = 2, .cell = {0, 78}, .gap = {kGap, 12}, .padding = {0, 0, 0, 4}, .fit = true});
  records.playTimeDataText = AddFigure(grid, Icon("clock"), kBlue, Text::RecordPlayTime);
  records.RallyCountDataText = AddFigure(grid, Icon("transfer"), kViolet, Text::RecordRally);
  records.battleCountDataText = AddFigure(grid, Icon("flag"), kGreen, Text::RecordMatches);
  records.winCountDataText = AddFigure(grid, Icon("trophy"), kOrange, Text::RecordWins);
  records.racketCountDataText = AddFigure(grid, Icon("racket"), kRed, Text::Rackets);
  records.mdalCountDataText = AddFigure(grid, Icon("medal"), kNavy, Text::Medals);
}

// The first panel holds results and how the ball was placed, the second the kinds of shot. Each
// has its own run of rows, so a new rate belongs with the calls on the matching panel.
void AddRates(Node& column, PlayDataManager& records) {
  Node& play = AddPanel(column, Text::RecordRates);
  records.winPercentDataText = AddRate(play, Text::RecordWinRate, kOrange);
  records.serviceAceParcentDataText = AddRate(play, Text::RecordServiceAces, kGold);
  records.returnAceParcentDataText = AddRate(play, Text::RecordReturnAces, kGold);
  records.crossParcentDataText = AddRate(play, Text::RecordCross, kMint);
  records.outParcentDataText = AddRate(play, Text::RecordOut, kCoral);

  Node& shots = AddPanel(column, Text::RecordShots);
  records.driveParcentDataText = AddRate(shots, Text::RecordDrive, kSky);
  records.cutParcentDataText = AddRate(shots, Text::RecordCut, kMint);
  records.curveLeftParcentDataText = AddRate(shots, Text::RecordCurveLeft, kViolet);
  records.curveRightParcentDataText = AddRate(shots, Text::RecordCurveRight, kPink);
}

// The Dialog object ends with this function, and the node it built is what the manager keeps. The
// button captures the manager itself, which sits on the scene's root, and nothing local.
Node& BuildResetDialog(Node& canvas, PlayDataManager& records) {
  Dialog dialog(canvas, "dataResetDialog", Text::RecordReset, kRed);
  AddImage(dialog.Body(), Icon("warning"), Vec2(52), kRed);
  dialog.Message(Text::RecordResetQuestion);
  dialog.BeginRow();
  dialog.Cancel(Text::Cancel);
  // Confirming first resets the data and then closes the dialog. Cancel leaves the data alone.
  dialog.Add("DataReset", Text::Reset, Tone::Danger, [&records] {
    records.DataReset();
    records.DataResetDialogOff();
  });
  return dialog.Root();
}

}  // namespace

void BuildPlayDataScene(Node& root) {
  auto& records = root.Add<PlayDataManager>();
  Page page(root, Text::Records, "Title", PlayDataManager::Title);
  Node& column = Fill(AddColumn(page.body, {.gap = 12, .padding = {kMargin, 0}, .along = Align::Center}));
  AddFigures(column, records);
  AddRates(column, records);

  // Stored before the button below is made, so that DataResetDialogOn has a dialog to show by the
  // time of a tap.
  records.dataResetDialog = BuildResetDialog(page.canvas, records);
  // The name in quotes has to match the one given in BuildResetDialog, because nothing else ties
  // this opener to its dialog's name.
  PushButton(page.header, OpenerName("dataResetDialog"), Text::Reset, Tone::Quiet,
             [&records] { records.DataResetDialogOn(); })
      .Sized({130, 48})
      .WithIcon(Icon("trash"));
}
