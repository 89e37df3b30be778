/*
 * Builds the strip that previews an opponent: the globe on the left, and a card with a racket
 * stand above four stat meters on the right. The parts are stored in OpponentPreview and its
 * ParameterCheck, which can then change them without searching the tree.
 */
#include "scenes/menus/opponent_panel.h"

#include "engine/device/screen.h"
#include "match/models/check_model_move.h"
#include "menus/preview/globe_motion.h"
#include "menus/preview/opponent_preview.h"
#include "menus/preview/parameter_check.h"
#include "scenes/kit/elements.h"
#include "scenes/props/globe.h"
#include "scenes/props/racket_stand.h"
#include "shell/widgets/circle_outline.h"
#include "text/common.h"

namespace {

constexpr float kGlobeSize = 192;

// The bar starts empty. The question marks are added to the bar's parent, not to the bar itself,
// so they can be shown or hidden apart from it.
Box& AddStat(Node& card, ParameterCheck& meters, Caption name, Color color) {
  Box& bar = AddMeter(card, std::move(name), color);
  bar.fillAmount = 0;
  Label& unknown = AddLabel(*bar.GetNode().Parent(), "? ? ?", Theme::kSmall);
  unknown.GetNode().Add<CircleOutline>(Outline{Theme::kNight, 2});
  meters.paraQuestionMarks.emplace_back(unknown.GetNode());
  return bar;
}

// The order of calls sets both the order on the card and that of paraQuestionMarks: power, spin,
// control, stamina.
ParameterCheck& AddStats(Node& card) {
  auto& meters = card.Add<ParameterCheck>();
  meters.powerPara = AddStat(card, meters, Text::Power, Theme::kCoral);
  meters.spinPara = AddStat(card, meters, Text::Spin, Theme::kGold);
  meters.controlPara = AddStat(card, meters, Text::Control, Theme::kSky);
  meters.staminaPara = AddStat(card, meters, Text::Stamina, Theme::kMint);
  return meters;
}

}  // namespace

OpponentPreview& BuildOpponentPanel(Node& parent) {
  // Has to stay a named local at the top, so that it lives until the whole panel is built.
  const WakeLater whole;
  Node& panel = AddNode(parent, "OpponentPanel", {Screen::kCanvasWidth, kOpponentPanelHeight});
  panel.Add<Row>(Flow{.gap = Theme::kGap, .padding = {Theme::kMargin, 10}});
  auto& preview = panel.Add<OpponentPreview>();
  preview.globe = AddGlobe(AlignSelf(panel.AddChild("GlobeFrame"), Align::Center), kGlobeSize);

  Node& card = Grow(panel.AddChild("Stats"));
  DressAsPanel(card);
  card.Add<Column>(Flow{.padding = {14, 14, 2, 10}, .along = Align::End});
  preview.checkModelMove = AddRacketStand(AlignSelf(card.AddChild("Racket"), Align::Center), {180, 96}, 62);
  preview.parameterCheck = AddStats(card);
  return preview;
}
