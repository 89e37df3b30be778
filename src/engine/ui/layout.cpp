#include "engine/ui/layout.h"

#include "engine/ui/placement.h"

namespace {

/// A child that a row, a column or a grid places.
struct Item {
  Node* node;
  float grow;
  std::optional<Align> across;
  bool fitsContent;
};

std::vector<Item> ItemsOf(const Node& parent) {
  std::vector<Item> items;
  items.reserve(parent.Children().size());
  for (const auto& child : parent.Children()) {
    if (!child->IsActiveSelf()) continue;
    const Placement* placement = nullptr;
    bool fitsContent = false;
    ForEachWidget(*child, [&](const Widget& widget) {
      if (widget.role == Placement::kRole) placement = static_cast<const Placement*>(&widget);
      fitsContent = fitsContent || widget.SizesNode();
    });
    if (placement && placement->edges) continue;
    items.push_back(
        {child.get(), placement ? placement->grow : 0, placement ? placement->across : std::nullopt, fitsContent});
  }
  return items;
}

Placement& PlacementOf(Node& node) {
  Placement* placement = FindWidget<Placement>(node);
  return placement ? *placement : node.Add<Placement>();
}

/// How much of the spare room comes before something so aligned.
float Lead(Align align, float spare) { return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0; }

/// Puts a child's top left corner at a distance right of and below its parent's padded corner.
void Place(Node& child, const Insets& padding, Vec2 distance) {
  const Vec2 center = Vec2(padding.left, padding.top) + distance + (child.size - child.Parent()->size) / 2.f;
  child.localPosition.x = center.x;
  child.localPosition.y = -center.y;
}

}  // namespace

Node& Pin(Node& node, Edges edges) {
  Placement& placement = PlacementOf(node);
  placement.edges = edges;
  placement.FollowEdges();  // So that a builder can read the size at once.
  return node;
}

Node& Fill(Node& node, Insets insets) { return Pin(node, {insets.left, insets.right, insets.top, insets.bottom}); }

Node& Grow(Node& node, float weight) {
  PlacementOf(node).grow = weight;
  return node;
}

Node& AlignSelf(Node& node, Align across) {
  PlacementOf(node).across = across;
  return node;
}

void FitToContent(Node& node) {
  ForEachWidget(node, [](Widget& widget) {
    if (widget.SizesNode()) widget.Arrange();
  });
}

void Placement::FollowEdges() const {
  Node& node = GetNode();
  if (!edges || !node.Parent()) return;
  const Vec2 room = node.Parent()->size;
  const std::optional<float> low[] = {edges->left, edges->bottom};
  const std::optional<float> high[] = {edges->right, edges->top};
  for (int axis : {0, 1}) {
    if (low[axis] && high[axis]) node.size[axis] = std::max(room[axis] - *low[axis] - *high[axis], 0.f);
  }
  FitToContent(node);
  for (int axis : {0, 1}) {
    const float spare = (room[axis] - node.size[axis]) / 2;
    if (low[axis]) node.localPosition[axis] = *low[axis] - spare;
    if (high[axis] && (axis == 1 || !low[axis])) node.localPosition[axis] = spare - *high[axis];
  }
}

void Stack::Arrange() {
  Node& node = GetNode();
  const int main = IndexOf(axis);
  const int cross = 1 - main;
  const std::vector<Item> items = ItemsOf(node);
  const float gaps = static_cast<float>(std::max<std::size_t>(items.size(), 1) - 1);
  // A stack without a breadth of its own centres its children as they are.
  const float breadth = node.size[cross] - padding.Total()[cross];

  float length = gap * gaps;
  float weights = 0;
  for (const Item& item : items) {
    if (item.across.value_or(across) == Align::Stretch && breadth > 0) item.node->size[cross] = breadth;
    if (item.grow > 0 && !fit) {
      weights += item.grow;
      continue;
    }
    if (item.fitsContent) FitToContent(*item.node);
    length += item.node->size[main];
  }
  if (fit) node.size[main] = length + padding.Total()[main];

  const float spare = node.size[main] - padding.Total()[main] - length;
  const float pitchGap = along == Align::Stretch && weights == 0 && gaps > 0 ? gap + spare / gaps : gap;
  Vec2 distance;
  distance[main] = weights > 0 ? 0 : Lead(along, spare);
  for (const Item& item : items) {
    Node& child = *item.node;
    if (item.grow > 0 && !fit) {
      child.size[main] = std::max(spare, 0.f) * item.grow / weights;
      if (item.fitsContent) FitToContent(child);
    }
    const Align alignment = item.across.value_or(across);
    distance[cross] = Lead(alignment == Align::Stretch ? Align::Center : alignment, breadth - child.size[cross]);
    Place(child, padding, distance);
    distance[main] += child.size[main] + pitchGap;
  }
}

void Grid::Arrange() {
  Node& node = GetNode();
  const std::vector<Item> items = ItemsOf(node);
  const int count = static_cast<int>(items.size());
  const int perRow = std::max(columns, 1);
  const Vec2 cells(perRow, (count + perRow - 1) / perRow);
  const Vec2 gaps = gap * glm::max(cells - 1.f, 0.f);
  const Vec2 room = node.size - padding.Total();
  const Vec2 shared = (room - gaps) / glm::max(cells, 1.f);
  const Vec2 size(cell.x > 0 ? cell.x : shared.x, cell.y > 0 ? cell.y : shared.y);
  if (fit) node.size.y = size.y * cells.y + gaps.y + padding.Total().y;

  for (int i = 0; i < count; ++i) {
    const int inRow = std::min(perRow, count - i / perRow * perRow);
    const float rowWidth = static_cast<float>(inRow) * (size.x + gap.x) - gap.x;
    items[i].node->size = size;
    Place(*items[i].node, padding,
          Vec2(i % perRow, i / perRow) * (size + gap) + Vec2(Lead(align, room.x - rowWidth), 0));
  }
}
