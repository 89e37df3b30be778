/*
 * Sizes and places the children of rows, columns and grids, and holds pinned nodes to their
 * parent's edges. Pin, Grow and AlignSelf record wishes in a node's Placement; pinned nodes then
 * go through FollowEdges, and the rest become the items that Arrange works on. A stack squeezes
 * texts, sizes its items, fits its own node and only then sets positions, since each step reads
 * sizes left by the earlier ones. Positions run from centre to centre, with y upwards.
 */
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
    // Edges that are set but empty still take the child out of the flow, as the test is on the
    // optional itself.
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
  // Turns a corner distance into a centre offset: a child 40 wide, 10 from the left of a parent
  // 200 wide, lands at 10 + (40 - 200) / 2 = -70. Distances count downwards, so y changes its
  // sign.
  const Vec2 center = Vec2(padding.left, padding.top) + distance + (child.size - child.Parent()->size) / 2.f;
  child.localPosition.x = center.x;
  child.localPosition.y = -center.y;
}

bool LimitWidth(Node& node, float width) {
  bool givesWay = false;
  // The call stands left of `||` so that every widget hears the limit, even after one has given
  // way.
  ForEachWidget(node, [&](Widget& widget) { givesWay = widget.LimitWidth(width) || givesWay; });
  return givesWay;
}

/// Narrows the texts of a row, all by the same share, as far as it takes for everything to fit into `room`.
void SqueezeTexts(const std::vector<Item>& items, float room) {
  float texts = 0;
  for (const Item& item : items) {
    if (item.grow > 0) continue;
    // An infinite limit lifts the one from an earlier pass, so that the shares are worked out from
    // unlimited widths.
    const bool isText = item.fitsContent && LimitWidth(*item.node, std::numeric_limits<float>::infinity());
    if (!isText && item.fitsContent) FitToContent(*item.node);
    if (isText) {
      texts += item.node->size.x;
    } else {
      room -= item.node->size.x;
    }
  }
  if (texts <= room || room <= 0) return;
  for (const Item& item : items) {
    // With 240 of room and texts of 200 and 100, each gets 240 / 300 of its width: 160 and 80.
    if (item.fitsContent && item.grow <= 0) LimitWidth(*item.node, item.node->size.x * room / texts);
  }
}

/// Stretches, fits and grows the items of a stack, and gives the room that they then take.
Vec2 SizeItems(const std::vector<Item>& items, const Flow& flow, int main, Vec2 room, float gaps) {
  const int cross = 1 - main;
  // A stack without a breadth of its own leaves its children theirs.
  const bool canStretch = room[cross] > 0 && !flow.fitAcross;
  Vec2 needed;
  needed[main] = gaps;
  const auto count = [&](const Item& item) {
    if (item.fitsContent) FitToContent(*item.node);
    needed[main] += item.node->size[main];
    needed[cross] = std::max(needed[cross], item.node->size[cross]);
  };

  float weights = 0;
  for (const Item& item : items) {
    // The breadth is set before `count` fits the content, as a wrapping text in a column needs its
    // width to find its height.
    if (canStretch && item.across.value_or(flow.across) == Align::Stretch) item.node->size[cross] = room[cross];
    if (item.grow > 0 && !flow.fit) {
      weights += item.grow;
    } else {
      count(item);
    }
  }
  if (weights == 0) return needed;

  // With 300 of room, of which gaps and other items take 100, weights of 1 and 3 get 50 and 150.
  // In an overfull stack the spare room is zero, not negative.
  const float spare = std::max(room[main] - needed[main], 0.f);
  for (const Item& item : items) {
    if (item.grow <= 0) continue;
    item.node->size[main] = spare * item.grow / weights;
    count(item);
  }
  return needed;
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
  // Comes after stretching and before placing, since content may change the size that the
  // positions depend on.
  FitToContent(node);
  for (int axis : {0, 1}) {
    const float spare = (room[axis] - node.size[axis]) / 2;
    if (low[axis]) node.localPosition[axis] = *low[axis] - spare;
    // If content has resized a node between two opposite edges, it can meet only one: the left one
    // wins on x, the top one on y.
    if (high[axis] && (axis == 1 || !low[axis])) node.localPosition[axis] = spare - *high[axis];
  }
}

void Stack::Arrange() {
  Node& node = GetNode();
  const int main = IndexOf(axis);
  const int cross = 1 - main;
  const std::vector<Item> items = ItemsOf(node);
  // The minimum of one keeps the unsigned subtraction from wrapping round in an empty stack.
  const float gaps = static_cast<float>(std::max<std::size_t>(items.size(), 1) - 1);
  if (axis == Axis::Horizontal && !fit) SqueezeTexts(items, node.size.x - padding.Total().x - gap * gaps);
  const Vec2 needed = SizeItems(items, *this, main, node.size - padding.Total(), gap * gaps);
  if (fit) node.size[main] = needed[main] + padding.Total()[main];
  if (fitAcross) node.size[cross] = needed[cross] + padding.Total()[cross];

  const Vec2 room = node.size - padding.Total();
  const float spare = room[main] - needed[main];
  // Three children with a gap of 5 and 30 to spare stand 5 + 30 / 2 = 20 apart.
  const float spacing = along == Align::Stretch && gaps > 0 ? gap + spare / gaps : gap;
  Vec2 distance;
  distance[main] = Lead(along, spare);
  for (const Item& item : items) {
    const Align alignment = item.across.value_or(across);
    // A child that should stretch but kept another breadth is centred.
    distance[cross] =
        Lead(alignment == Align::Stretch ? Align::Center : alignment, room[cross] - item.node->size[cross]);
    Place(*item.node, padding, distance);
    distance[main] += item.node->size[main] + spacing;
  }
}

void Grid::Arrange() {
  Node& node = GetNode();
  const std::vector<Item> items = ItemsOf(node);
  const int count = static_cast<int>(items.size());
  const int perRow = std::max(columns, 1);
  // Rounds the rows up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  const Vec2 cells(perRow, (count + perRow - 1) / perRow);
  const Vec2 gaps = gap * glm::max(cells - 1.f, 0.f);
  const Vec2 room = node.size - padding.Total();
  const Vec2 shared = (room - gaps) / glm::max(cells, 1.f);
  const Vec2 size(cell.x > 0 ? cell.x : shared.x, cell.y > 0 ? cell.y : shared.y);
  if (fit) node.size.y = size.y * cells.y + gaps.y + padding.Total().y;

  for (int i = 0; i < count; ++i) {
    // The last row holds what is left: of 7 children in threes, the last is alone, so a 40 wide
    // cell centred in 140 of room starts at 50.
    const int inRow = std::min(perRow, count - i / perRow * perRow);
    const float rowWidth = static_cast<float>(inRow) * (size.x + gap.x) - gap.x;
    items[i].node->size = size;
    Place(*items[i].node, padding,
          Vec2(i % perRow, i / perRow) * (size + gap) + Vec2(Lead(align, room.x - rowWidth), 0));
  }
}
