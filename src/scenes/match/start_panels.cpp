/*
 * Builds the panels shown before a match or a drill: a picture above, a card of conditions below,
 * and a veil over the canvas that takes the tap. `PanelFrame` makes the common parts and stores
 * the title and prompt in the panel component, then the builders add lines and hand their value
 * labels to the same component. The picture is added last, as two contenders or as a drill's
 * image. The panel is left hidden, with its texts still to be filled in.
 */
#include "scenes/match/start_panels.h"

#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/dim.h"
#include "scenes/kit/motion.h"
#include "scenes/match/celebration.h"
#include "shell/sound/play_sound.h"
#include "text/common.h"
#include "text/match.h"

using namespace Theme;

namespace {

constexpr float kStageHeight = 110;  ///< Of the middle of the picture above the conditions.

/// Brings a node in from `away` to where it stands now.
void SlideIn(Node& node, Vec2 away, float delay) {
  // The delay is part of the animation: 0.2 gives 0.6 seconds in all, with `start` at a third.
  // Until then the node waits at its full distance. Its present position is captured as the goal,
  // so it must be placed before this call.
  const float seconds = delay + 0.4f;
  node.Add<Animator>().State(
      "SlideIn", seconds, [&node, rest = node.localPosition, away, start = delay / seconds](float t) {
        node.localPosition = rest + Vec3(away, 0) * (1 - Ease::OutCubic(InverseLerp(start, 1, t)));
      });
}

/// What all panels have: the veil that takes the tap, the title, an empty card and the prompt.
template <class Panel>
struct PanelFrame {
  PanelFrame(Node& canvas, std::string name)
      : root(Fill(AddNode(canvas, std::move(name)))), panel(root.Add<Panel>()), card(AddCard()) {
    panel.title = AddRibbon(root, {}, {320, 64});
    // The label sits inside its ribbon, so it is the parent that has to pop in and be placed.
    PopIn(*panel.title->GetNode().Parent(), 0.25f).localPosition.y = 292;
    Label& prompt = Place(AddLabel(root, Text::TapToStart, kHeading), {0, -285});
    prompt.shadow.color = kNight;
    panel.tapUi = Pulse(Resize(prompt, {380, 40}).GetNode(), 0.08f);
    root.Hide();
  }

  /// A line of the card. Returns the label for its value, which brings its own colon if it follows a caption.
  Label& AddLine(std::string_view icon, Caption caption = {}) {
    Node& row = AddRow(card, 42, {.padding = {12, 0}});
    DressAsWell(row);
    AddImage(row, Icon(icon), Vec2(24), kBlue);
    AddSpacer(row, 10);
    // Without a caption the value follows the icon directly and has to speak for itself.
    if (!(*caption).empty()) AddWord(row, std::move(caption), 20, kSoftInk);
    Label& value = AddLabel(row, {}, 20, kInk, Align::Left);
    Grow(value.GetNode());
    return value;
  }

  // Runs while the members are being initialised, before the title and prompt exist. That makes
  // the veil the root's first child, behind everything else, and the card its second.
  Node& AddCard() {
    Node& veil = Fill(AddNode(root, "EndAction"));
    Box& dark = veil.Add<Box>(kNight.WithAlpha(0.72f));
    dark.bottomColor = kBannerStrip.WithAlpha(0.85f);
    veil.Add<Dim>(dark);
    // Captures the panel and not `this`, since the frame is gone by the time of a tap.
    veil.Add<Button>([&tapped = panel] { tapped.EndAction(); });
    Node& column = AddNode(root, "Conditions", {360, 0}, {0, -140});
    DressAsCard(column);
    column.Add<Column>(Flow{.gap = 8, .padding = 14, .fit = true});
    SlideIn(column, {0, -400}, 0.5f);
    return column;
  }

  // The order matters: `card` comes last because `AddCard` uses both `root` and `panel`.
  Node& root;
  Panel& panel;
  Node& card;
};

/// One half of the picture: `side` is -1 on the left and 1 on the right.
void AddCorner(Node& root, const Contender& contender, float side, Color color) {
  // The left half stands 20 higher than the right: 120 against 100.
  Node& corner = AddNode(root, "Corner", {}, {side * 120, kStageHeight - side * 10});
  Box& plate = AddBox(corner, {300, 204}, color, 14);
  // Shifts the plate outwards, away from the middle, while the racket stays nearer to it.
  plate.offset.x = side * 36;
  plate.bottomColor = color.Shaded(0.45f);
  plate.skew = 0.16f;
  Place(AddGlow(corner, 190, kWhite.WithAlpha(0.4f)), {side * 8, 24});
  Node& racket = Place(AddImage(corner, contender.racket, Vec2(146)), {side * 8, 22}).GetNode();
  // Gives 1 on the left and -1 on the right, so the two rackets mirror each other.
  racket.localScale.x = -side;
  Bob(racket);

  Node& name = AddRow(corner, 34, {.gap = 6, .along = Align::Center});
  name.size.x = 184;
  name.localPosition = {-4, -76, 0};
  AddImage(name, contender.flag, {34, 28});
  AddWord(name, contender.name, 20, kWhite, 140);
  // Comes last, once the corner has its final place; each half enters from its own side.
  SlideIn(corner, {side * 260, 0}, 0.2f);
}

void AddVersus(Node& root, const Contender& player, const Contender& enemy) {
  AddCorner(root, player, -1, kBlue);
  AddCorner(root, enemy, 1, kRed);
  // Added after both corners so that it lies over the seam between them.
  Label& versus = Resize(Place(AddLabel(root, "VS", 60, kGold), {0, kStageHeight + 6}), {130, 84});
  versus.italic = true;
  versus.outline = {.color = kNight, .distance = 4, .copies = 14};
  PopIn(versus.GetNode(), 0.6f);
  root.Add<PlaySound>(SoundName::Se::ME_BattleStart);
}

StageContensCheck& BuildStagePanel(Node& canvas, const std::array<std::string_view, 3>& icons) {
  PanelFrame<StageContensCheck> frame(canvas, "stageContentsCheck");
  frame.panel.scoreText = frame.AddLine(icons[0]);
  frame.panel.setText = frame.AddLine(icons[1]);
  frame.panel.levelText = frame.AddLine(icons[2]);
  return frame.panel;
}

// The mode decides which lines the card has. A challenge has no rank line, so `rankText` is not
// set there, and any mode not named gets the lines for a player with name, rank and level.
EnemyStatusCheck& BuildOpponentPanel(Node& canvas, MatchMode mode) {
  PanelFrame<EnemyStatusCheck> frame(canvas, "enemyStatusCheck");
  EnemyStatusCheck& panel = frame.panel;
  if (mode == MatchMode::CpuBattle) {
    panel.nameText = frame.AddLine("cpu");
    panel.rankText = frame.AddLine("chart", Text::PanelDifficulty);
    panel.levelText = frame.AddLine("flag");
  } else if (mode == MatchMode::Challenge) {
    panel.nameText = frame.AddLine("bolt", Text::PanelTable);
    panel.levelText = frame.AddLine("chart", Text::Level);
  } else {
    panel.nameText = frame.AddLine("user", Text::PanelName);
    panel.rankText = frame.AddLine("trophy", Text::PanelRank);
    panel.levelText = frame.AddLine("chart", Text::Level);
  }
  return panel;
}

}  // namespace

StartPanel& BuildMatchPanel(Node& canvas, MatchMode mode, const Contender& player, const Contender& enemy) {
  // The two builders return different panel types, so one side is cast to the common base to give
  // the expression a single type.
  StartPanel& panel = mode == MatchMode::Stage
                          ? static_cast<StartPanel&>(BuildStagePanel(canvas, {"target", "flag", "chart"}))
                          : BuildOpponentPanel(canvas, mode);
  AddVersus(panel.GetNode(), player, enemy);
  return panel;
}

StageContensCheck& BuildDrillPanel(Node& canvas, Sprite picture) {
  StageContensCheck& panel = BuildStagePanel(canvas, {"target", "clock", "chart"});
  Node& stand = AddNode(panel.GetNode(), "Drill", {}, {0, kStageHeight});
  // Index 0 is the veil and index 1 was the card, which this pushes up by one.
  stand.SetSiblingIndex(1);  // Its rays shine between the veil and the card.
  AddRays(stand, 440, kSky.WithAlpha(0.6f));
  Node& frame = PopIn(AddNode(stand, "Frame", Vec2(250)), 0.3f);
  frame.Add<Box>(kSky, 28);
  // 8 smaller than the frame, which leaves a border of 4 all round.
  AddBox(frame, Vec2(242), kBackdropTop, 24).bottomColor = kBackdropBottom;
  AddImage(frame, std::move(picture), Vec2(230));
  return panel;
}
