/*
 * Runs the interface for a frame: touches and the back key first, then arranging, with drawing as
 * separate calls. All of it, and each question about what is visible or touched, works from a
 * `Survey` built on the spot, which also arranges the nodes. Drawing goes through the survey's
 * entries twice, backwards to find what later ones hide and forwards to paint.
 */
#include "engine/ui/ui.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/gestures.h"
#include "engine/ui/label.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/survey.h"
#include "engine/ui/text_field.h"

namespace {

// Extents that do not meet can have two negative sides, and -3 times -4 would pass for an area of
// 12.
float AreaOf(const Extent& extent) { return std::max(extent.Size().x, 0.f) * std::max(extent.Size().y, 0.f); }

/// For each entry, the largest part of the canvas that a later one paints over, such as the card of a dialog.
std::vector<Extent> Covers(std::span<const Survey::Entry> entries) {
  std::vector<Extent> covers(entries.size());
  Extent largest{{0, 0}, {0, 0}};
  for (std::size_t i = entries.size(); i-- > 0;) {
    // Stored before the entry itself is looked at, so that nothing counts as covered by its own
    // graphics.
    covers[i] = largest;
    const Survey::Entry& entry = entries[i];
    // Something see-through hides nothing, and a turned one has no upright rectangle to offer.
    if (entry.alpha < 1 || !entry.toCanvas.IsUpright()) continue;
    ForEachWidget(*entry.node, [&](const Widget& widget) {
      if (widget.role != Graphic::kRole) return;
      const std::optional<Extent> solid = static_cast<const Graphic&>(widget).SolidArea();
      if (!solid) return;
      const Extent cover = entry.toCanvas(*solid).Within(entry.clip);
      // Covers are not joined; the larger one wins. A card of 400 by 300 beats a bar of 500 by
      // 100.
      if (AreaOf(cover) > AreaOf(largest)) largest = cover;
    });
  }
  return covers;
}

void Draw(Survey::Canvases which) {
  const Survey survey(which);
  // Leaves before `Begin`, so that each `Begin` has its `End`.
  if (survey.Entries().empty()) return;
  Painter& painter = Painter::Get();
  const Affine toPixels = painter.Begin();
  const std::vector<Extent> covers = Covers(survey.Entries());
  for (std::size_t i = 0; i < covers.size(); ++i) {
    const Survey::Entry& entry = survey.Entries()[i];
    if (entry.alpha <= 0) continue;
    painter.SetCover(toPixels(covers[i]));
    ForEachWidget(*entry.node, [&](Widget& widget) {
      if (widget.role != Graphic::kRole) return;
      painter.SetClip(toPixels(entry.clip));
      // The right-hand transform applies first: from the node to the canvas, then to pixels.
      static_cast<Graphic&>(widget).Paint(painter, toPixels * entry.toCanvas, entry.alpha);
    });
  }
  painter.End();
}

/// The back key leaves an open list or an edit before it leaves the screen around it.
void TakeBackKey() {
  // Both are looked up before either closes, and one press ends both. With neither, the key is
  // left for others.
  Dropdown* dropdown = Dropdown::Opened();
  TextField* field = TextField::Focused();
  if (dropdown) dropdown->Close();
  if (field) field->Blur();
  if (dropdown || field) Input::ConsumeBack();
}

}  // namespace

void Ui::Dispatch() {
  // Kept between frames, since a gesture can span several of them.
  static Gestures gestures;
  gestures.Dispatch();
  if (Input::BackPressed()) TakeBackKey();
  const Survey arranged;  // The rules read positions whether or not a picture was drawn.
}

void Ui::DrawBackdrops() { Draw(Survey::Canvases::Backdrops); }

void Ui::DrawOverlays() { Draw(Survey::Canvases::Overlays); }

void Ui::LayOut(Node& node) { const Survey arranged(node); }

std::vector<Node*> Ui::HitsAt(Vec2 screenPoint) { return Survey().HitsAt(Screen::ToCanvas(screenPoint)); }

bool Ui::IsOver(Vec2 screenPoint) { return !HitsAt(screenPoint).empty(); }

Control* Ui::ControlAt(Vec2 screenPoint) {
  const std::vector<Node*> hits = HitsAt(screenPoint);
  // Only the topmost node counts: when no control answers for it, those beneath are not tried.
  return hits.empty() ? nullptr : Gestures::ControlFor(hits.front());
}

std::vector<Node*> Ui::VisibleNodes() {
  const Survey survey;
  std::vector<Node*> nodes;
  for (const Survey::Entry& entry : survey.Entries()) {
    // A node's area lies centred on its own origin.
    const Extent area = entry.toCanvas(Extent::Around({}, entry.node->size));
    if (entry.alpha > 0 && area.Overlaps(entry.clip)) nodes.push_back(entry.node);
  }
  return nodes;
}

std::vector<std::string> Ui::VisibleTexts() {
  std::vector<std::string> texts;
  for (const Node* node : VisibleNodes()) {
    ForEachWidget(*node, [&](const Widget& widget) {
      const auto* label = dynamic_cast<const Label*>(&widget);
      // Labels with clear colour or no text are left out; faded and clipped nodes are already
      // gone.
      if (label && label->color.a > 0 && !label->GetText().empty()) texts.push_back(label->GetText());
    });
  }
  return texts;
}
