/*
 * Builds the drill choice screen: a carousel of cards with dots and arrows, a row of level tabs,
 * and a footer whose start button shows a point cost. An index into kDrills selects a card's words
 * and its picture and sets its place in the carousel. PageController moves between the pages,
 * while TrainingSelectManager holds that controller and is told the level by the tabs. The manager
 * has to exist before the tabs and the start button, since their callbacks bind to it.
 */
#include "scenes/menus/training_select_scene.h"

#include "engine/ui/canvas.h"
#include "menus/carousel/page_controller.h"
#include "menus/training/training_select_manager.h"
#include "scenes/economy/wallet.h"
#include "scenes/kit/fields.h"
#include "scenes/kit/page.h"
#include "scenes/menus/help_dialog.h"
#include "scenes/props/drill_picture.h"
#include "text/battle_menus.h"
#include "text/common.h"
#include "text/stage_menus.h"

using namespace Theme;

namespace {

struct DrillWords {
  TextKey name, guide;
};

// The position is also the number given to DrillPicture, so reordering the entries here without
// the pictures would pair a name with the wrong drill.
constexpr DrillWords kDrills[] = {{Text::BreakName, Text::BreakGuide},
                                  {Text::SnipeName, Text::SnipeGuide},
                                  {Text::SpinName, Text::SpinGuide},
                                  {Text::RallyName, Text::RallyGuide}};
constexpr Vec2 kCard{322, 400};
constexpr float kPicture = 280;

Node& AddDrillCard(Node& carousel, int drill) {
  Node& card = AddNode(carousel, "Card", kCard);
  DressAsCard(card);
  Box& stage = AddBox(card, {0, kPicture}, kBackdropTop);
  stage.bottomColor = kNight;
  Node& frame = Pin(stage.GetNode(), {.left = 10, .right = 10, .top = 10});
  AddGlow(frame, kPicture, kSky.WithAlpha(0.35f));
  AddImage(frame, DrillPicture(drill, kPicture), Vec2(kPicture));

  // The words begin 10 below the picture, which leaves 400 - 290 - 6 = 104 for the name and the
  // guide. A longer guide needs a taller card.
  Node& words = Fill(AddColumn(card, {.padding = {16, 0}, .along = Align::Center}), {0, 0, kPicture + 10, 6});
  AddLabel(words, kDrills[drill].name, 30, kInk);
  AddParagraph(words, kDrills[drill].guide, kBody - 1, kSoftInk);
  auto& node = card.Add<TrainingSelectNode>();
  node.canvasFrame = carousel;
  // The group covers only the words, so their opacity can change without touching the picture.
  node.textGroup = words.Add<CanvasGroup>();
  return card;
}

// The node is as large as a touch target, though the visible mark is only 12 across. The orange
// bar is added after the grey dot and covers it while shown.
PageImage& AddPageDot(Node& parent) {
  Node& node = AddNode(parent, "JumpPage", Vec2(kTouchTarget));
  auto& dot = node.Add<PageImage>();
  AddBox(node, Vec2(12), kSoftInk, 6);
  dot.onImage = AddBox(node, {28, 12}, kOrange, 6).GetNode();
  MakeTappable(node, [&dot] { dot.JumpPage(); });
  return dot;
}

PageController& AddCarousel(Node& column) {
  Node& area = AddNode(column, "slideArea", {0, kCard.y});
  auto& carousel = area.Add<PageController>();
  carousel.pageWight = 400;
  carousel.tapRenge = 50;
  carousel.moveTime = 0.22f;
  // Passed as a function, so no dot is made here; the controller can make as many as it has pages.
  carousel.pageImage = AddPageDot;
  // Equal to the side of a dot's node, so neighbouring touch areas meet without overlapping.
  carousel.pageImageDistance = kTouchTarget;
  carousel.pageImageParent = AddNode(column, "Dots", {0, kTouchTarget});

  auto& generator = area.Add<PageGenerator>();
  generator.pageController = carousel;
  // The cards go in before the arrow buttons, which therefore lie on top of them.
  for (int drill = 0; drill < std::ssize(kDrills); ++drill) generator.pageObj.emplace_back(AddDrillCard(area, drill));
  Pin(IconButton(
          area, "LeftButton", Icon("left"), [&] { carousel.LeftButton(); }, Tone::Secondary)
          .Root(),
      {.left = 8});
  Pin(IconButton(
          area, "RightButton", Icon("right"), [&] { carousel.RightButton(); }, Tone::Secondary)
          .Root(),
      {.right = 8});
  return carousel;
}

void AddLevels(Node& column, TrainingSelectManager& manager) {
  Node& levels = AddColumn(column, {.gap = 8, .padding = {kMargin, kMargin, 0, 10}, .fit = true});
  Node& tabs = AddTabs(levels, kPanel);
  tabs.size.y = 56;
  // Adds one tab and ties it to a method of the manager. The new tab starts on only if the row is
  // still empty, so the first call, LevelEasy, makes the level chosen at the start.
  const auto add = [&](const char* name, TextKey text, Color color, void (TrainingSelectManager::*choose)()) {
    AddTab(tabs, name, text, tabs.Children().empty(), color).onChanged.Add([&manager, choose](bool on) {
      // A switch of tabs can also report the one that goes off. Without this test, that report
      // would choose the level being left.
      if (on) (manager.*choose)();
    });
  };
  add("LevelEasy", Text::Easy, kGreen, &TrainingSelectManager::LevelEasy);
  add("LevelNormal", Text::Normal, kBlue, &TrainingSelectManager::LevelNormal);
  add("LevelHard", Text::Hard, kRed, &TrainingSelectManager::LevelHard);
  AddLabel(levels, Text::DrillStartIsFree, kSmall, kHaze);
}

}  // namespace

void BuildTrainingSelectScene(Node& root) {
  auto& manager = root.Add<TrainingSelectManager>();
  Page page(root, Text::Training, "TitleButton", TrainingSelectManager::TitleButton);
  Node& footer = page.AddFooter();
  Node& column = Fill(AddColumn(page.body, {.gap = 6, .along = Align::Center}));
  manager.pageController = AddCarousel(column);
  AddLevels(column, manager);

  PushButton(footer, "RacketSelectButton", Text::Rackets, Tone::Quiet, TrainingSelectManager::RacketSelectButton)
      .Wide(5);
  PushButton start(footer, "LevelSelectButton", Text::Start, Tone::Primary, [&] { manager.LevelSelectButton(); });
  // AddPointCost returns what the manager keeps as cost, so the amount on the button can be set
  // later.
  manager.cost = AddPointCost(start.Wide(12));

  AddWallet(page.canvas, page.header, {ItemType::Point});
  const Dialog help = BuildHelpDialog(page.canvas, "trainingTutorialDialog", Text::Training,
                                      {{Icon("transfer"), kBlue, Text::DrillHelpChoose},
                                       {Icon("target"), kOrange, Text::DrillHelpTarget},
                                       {Icon("gem"), kNavy, Text::DrillHelpRetry}});
  manager.trainingTutorialDialog = help.Root();
  // The button's name is derived from the name of the dialog's root, so the dialog has to be built
  // first.
  IconButton(page.header, OpenerName(help.Root().name), Icon("help"), help.Opener());
}
