/*
 * Walks node trees depth first and lists parents before their children. Each visit settles the
 * node's size and arranges it, then works its transform, alpha and clip into an entry that is
 * passed by value to the children, so siblings do not affect each other's. HitsAt reads the
 * finished list backwards, which puts the nodes drawn last first.
 */
#include "engine/ui/survey.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/placement.h"

namespace {

/// How far the content of a list's row may hang over the row before it pops in at the edge of the view.
constexpr float kOverhang = 60;

// The rotated x and y axes with their depth dropped. A quarter turn about z gives x = (0, 1) and y
// = (-1, 0); one about y makes x zero, which leaves the transform flat.
Affine ToParent(const Node& node) {
  const Quat& q = node.localRotation;
  const Vec2 x(1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.w * q.z));
  const Vec2 y(2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
  return {x * node.localScale.x, y * node.localScale.y, Vec2(node.localPosition)};
}

Affine ToCanvas(const Node* node) { return node ? ToCanvas(node->Parent()) * ToParent(*node) : Affine{}; }

bool IsPinned(const Node& node) {
  const Placement* placement = FindWidget<Placement>(node);
  return placement && placement->edges;
}

bool TakesTouches(const Node& node) {
  bool takes = false;
  ForEachWidget(node, [&](const Widget& widget) {
    if (widget.role == Graphic::kRole) takes = takes || static_cast<const Graphic&>(widget).takesTouches;
    if (widget.role == Control::kRole) takes = takes || static_cast<const Control&>(widget).takesTouches;
  });
  return takes;
}

}  // namespace

Survey::Survey(Canvases which) {
  for (Canvas* canvas : Canvas::All()) {
    // Backdrops are the canvases with a negative sort order, and Overlays are the rest, zero
    // included.
    if (which == Canvases::All || (which == Canvases::Backdrops) == (canvas->sortOrder < 0))
      VisitRoot(canvas->GetNode());
  }
}

Survey::Survey(Node& root) { VisitRoot(root); }

void Survey::VisitRoot(Node& root) {
  entries.reserve(256);
  // For a root inside a larger tree, the transforms of its ancestors count, but not their alpha,
  // touch blocking or clips.
  Visit(root, {.toCanvas = ToCanvas(root.Parent()),
               .clip = Extent::Around({}, {Screen::kCanvasWidth, Screen::kCanvasHeight})});
}

void Survey::Visit(Node& node, Entry entry) {
  // Comes before the widgets are arranged, since they read the node's size.
  if (const Placement* placement = FindWidget<Placement>(node)) placement->FollowEdges();
  bool clips = false;
  bool arrangesChildren = false;
  ForEachWidget(node, [&](Widget& widget) {
    widget.Arrange();
    clips = clips || widget.role == Clip::kRole;
    arrangesChildren = arrangesChildren || widget.role == Layout::kRole;
  });
  if (const CanvasGroup* group = FindWidget<CanvasGroup>(node)) {
    // Alphas multiply down the tree: 0.5 inside 0.5 shows at 0.25. Once a group stops blocking
    // touches, nothing below it can turn that on again.
    entry.alpha *= Clamp01(group->alpha);
    entry.blocksTouches = entry.blocksTouches && group->blocksTouches;
  }
  entry.node = &node;
  entry.toCanvas = entry.toCanvas * ToParent(node);
  // The hit test and the culling invert this transform, so a flat node is left out with its whole
  // subtree.
  if (entry.toCanvas.IsFlat()) return;
  entries.push_back(entry);

  if (clips) {
    // Narrowed after the node's own entry was stored, so the clip binds its descendants and not
    // the node itself.
    entry.clip = entry.clip.Within(entry.toCanvas(Extent::Around({}, node.size)));
    entry.clipper = static_cast<int>(entries.size()) - 1;
  }
  VisitChildren(entry, arrangesChildren);
}

void Survey::VisitChildren(const Entry& parent, bool areArranged) {
  const auto& children = parent.node->Children();
  // Only in a clipped row, column or grid is a child's size known to hold all that lies under it.
  const bool culls = areArranged && parent.clipper >= 0;
  const Extent view = culls ? parent.toCanvas.Inverse()(parent.clip).Grown(kOverhang) : Extent{};
  // By index, since a control's looks may add children.
  for (std::size_t i = 0; i < children.size(); ++i) {
    Node& child = *children[i];
    if (!child.IsActiveSelf()) continue;
    // A child skipped here is not arranged either, and neither it nor its descendants get an
    // entry.
    const bool isOutside = culls && !view.Overlaps(Extent::Around(Vec2(child.localPosition), child.size));
    // A pinned child has no place until it has been visited.
    if (!isOutside || IsPinned(child)) Visit(child, parent);
  }
}

bool Survey::Covers(const Entry& entry, Vec2 point) const {
  const Vec2 size = entry.node->size;
  // The clip is an upright box, which is larger than a rotated clipper. The point is therefore
  // also tested in the space of each clipper up the chain.
  return size.x > 0 && size.y > 0 && Extent::Around({}, size).Contains(entry.toCanvas.Inverse()(point)) &&
         (entry.clipper < 0 || Covers(entries[entry.clipper], point));
}

std::vector<Node*> Survey::HitsAt(Vec2 point) const {
  std::vector<Node*> hits;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (entry->blocksTouches && entry->clip.Contains(point) && Covers(*entry, point) && TakesTouches(*entry->node)) {
      hits.push_back(entry->node);
    }
  }
  return hits;
}
