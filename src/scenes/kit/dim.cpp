#include "scenes/kit/dim.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace {

std::vector<const Dim*> shown;

/// Where the node comes in drawing: its canvas's place, then its place in the tree.
std::vector<int> DrawingPlace(const Node& node) {
  std::vector<int> place;
  for (const Node* step = &node; step; step = step->Parent()) place.push_back(step->SiblingIndex());
  const auto* canvas = node.FindAbove<Canvas>();
  const auto canvases = Canvas::All();
  place.push_back(static_cast<int>(std::ranges::find(canvases, canvas) - canvases.begin()));
  std::ranges::reverse(place);
  return place;
}

}  // namespace

Dim::Dim(Box& veil) : veil(veil), base(veil.color), baseBottom(veil.bottomColor) {}

bool Dim::AnyShown() {
  return std::ranges::any_of(shown, [](const Dim* dim) { return dim->Darkness() > 0; });
}

void Dim::OnEnable() { shown.push_back(this); }

void Dim::OnDisable() { std::erase(shown, this); }

void Dim::LateUpdate() {
  const std::vector<int> place = DrawingPlace(GetNode());
  float above = 0;
  for (const Dim* other : shown) {
    if (other != this && DrawingPlace(other->GetNode()) > place) above = std::max(above, other->Darkness());
  }
  // What this one adds to those above, so that together they take away no more than the darkest of them.
  const float darkness = Darkness();
  const float alpha = darkness <= above ? 0 : 1 - (1 - darkness) / (1 - above);
  const float share = base.a > 0 ? alpha / base.a : 0;
  veil.color.a = base.a * share;
  if (baseBottom) veil.bottomColor->a = baseBottom->a * share;
}
