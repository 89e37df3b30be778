/*
 * Provides the list and the cards that several selection screens share. AddRecyclingList makes a
 * fixed set of empty slots, and the screen fills each with a RowCard. A RowHighlight on the card
 * passes its degree of selection to CardLook, which blends position, colours and border.
 * OpponentList puts the opponent panel above such a list.
 */
#include "scenes/menus/opponent_list.h"

#include "engine/device/screen.h"
#include "engine/ui/scroll_view.h"
#include "menus/list/row_highlight.h"
#include "menus/list/row_recycler.h"
#include "menus/preview/opponent_preview.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/motion.h"
#include "scenes/menus/opponent_panel.h"

using namespace Theme;

namespace {

constexpr float kListHeight =
    Screen::kCanvasHeight - kHeaderHeight - kOpponentPanelHeight - kFooterHeight - kBannerHeight;
constexpr float kCardWidth = 358;
/// How far a card stands to the right of the selected one.
constexpr float kIndent = 50;

/// Paints a card as more or less selected.
struct CardLook : Component {
  void Pose(float selected) const {
    // The card goes from 25 right of the middle at 0 to 25 left of it at 1, so the two ends differ
    // by kIndent and lie evenly about the centre.
    box->GetNode().localPosition.x = kIndent * (0.5f - selected);
    box->color = Lerp(face, kMist, selected);
    box->borderColor = Lerp(edge, accent, selected);
    box->borderWidth = Lerp(2.f, 4.f, selected);
    for (const Ref<Label>& label : inked) label->color = Lerp(kWhite, kInk, selected);
  }

  // Set by AddCard right after the component is added; Pose relies on it.
  Ref<Box> box;
  std::vector<Ref<Label>> inked;
  Color face = Lerp(kNight, kNavy, 0.6f), edge = Lerp(kSlate, kBlue, 0.25f), accent = kOrange;
};

Node& AddCornerButton(Node& panel, std::string_view icon, const Dialog& dialog) {
  // The node that takes the tap is larger than the visible disc of 34, so that a small button is
  // still easy to hit.
  Node& button = AddNode(panel, OpenerName(dialog.Root().name), Vec2(kTouchTarget));
  Box& disc = AddBox(button, Vec2(34), kNight.WithAlpha(0.7f), 17);
  disc.borderWidth = 1.5f;
  disc.borderColor = kHaze.WithAlpha(0.4f);
  AddImage(button, Icon(icon), Vec2(20));
  MakeTappable(button, dialog.Opener());
  return button;
}

Node& AddCard(RowRecycler& rows, int slot, Flow flow) {
  Node& card = AddNode(*rows.slots.at(slot), "Card", {kCardWidth, rows.view->rowPitch - kGap});
  card.Add<CardLook>().box = card.Add<Box>(kNavy, kRadius);
  card.Add<Row>(flow);
  // The row is looked up at the moment of the tap, because a slot stands for different rows as the
  // list scrolls.
  MakeTappable(card, [&rows, slot] { rows.GlideTo(rows.RowOf(slot)); });
  return card;
}

}  // namespace

RowRecycler& AddRecyclingList(Node& body, float height, float rowPitch, float centreFromTop) {
  const CentringList list(body, {Screen::kCanvasWidth, height}, rowPitch, centreFromTop);
  auto& rows = Pin(list.view.GetNode(), {.bottom = 0}).Add<RowRecycler>();
  rows.view = list.view;
  rows.track = AddNode(list.view.Content(), "Track");
  // The centred row may be half a row off the marker, and a row shows from its edge on.
  rows.rowsAbove = static_cast<int>(std::ceil(centreFromTop / rowPitch));
  const int rowsBelow = static_cast<int>(std::ceil((height - centreFromTop) / rowPitch));
  // One slot for the centred row plus those on either side. With a height of 400, a pitch of 100
  // and the centre 150 from the top, that is 2 + 1 + 3 = 6 slots, however many rows the list has.
  for (int slot = 0; slot < rows.rowsAbove + 1 + rowsBelow; ++slot) {
    rows.slots.emplace_back(AddNode(*rows.track, "Slot", {Screen::kCanvasWidth, rowPitch}));
  }
  return rows;
}

OpponentList::OpponentList(Page& page, float rowPitch, float centreFromTop)
    : preview(BuildOpponentPanel(page.body)), rows(AddRecyclingList(page.body, kListHeight, rowPitch, centreFromTop)) {
  Pin(preview.GetNode(), {.top = 0});
}

void OpponentList::AddCornerButtons(const Dialog& help, const Dialog& profile) {
  Pin(AddCornerButton(preview.GetNode(), "help", help), {.left = 4, .top = 4});
  Pin(AddCornerButton(preview.GetNode(), "user", profile), {.left = 4, .bottom = 4});
}

// `content` is declared before `highlight` and so is initialised first. The highlight looks up the
// CardLook that AddCard puts on the content, so the order of these members matters.
RowCard::RowCard(RowRecycler& rows, int slot, Flow flow)
    : content(AddCard(rows, slot, flow)),
      highlight(content.Add<RowHighlight>([&look = content.Get<CardLook>()](float t) { look.Pose(t); })) {}

// From then on Pose sets the label's colour, from white to ink, and overwrites any other colour
// given to it.
void RowCard::Ink(Label& label) const { content.Get<CardLook>().inked.emplace_back(label); }

// Stores the colours without repainting; they show from the next Pose on.
void RowCard::Tint(Color face, Color edge, Color accent) const {
  auto& look = content.Get<CardLook>();
  look.face = face;
  look.edge = edge;
  look.accent = accent;
}

Node& AddRacketBadge(Node& parent, float size) {
  Box& disc = AddBox(parent, Vec2(size), kGold, size / 2);
  disc.bottomColor = Lerp(kGold, kOrange, 0.6f);
  disc.borderWidth = 2;
  disc.borderColor = kWhite;
  AddImage(disc.GetNode(), Icon("racket"), Vec2(size * 0.62f), kInk);
  return Pulse(AlignSelf(disc.GetNode(), Align::Center), 0.08f);
}
