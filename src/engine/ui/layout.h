#pragma once

#include <optional>

#include "engine/ui/widget.h"

/// Distances from the parent's edges. Two opposite ones stretch the node; with neither it keeps its position.
struct Edges {
  std::optional<float> left{}, right{}, top{}, bottom{};
};

/// Holds a node to its parent's edges and takes it out of the parent's row, column or grid.
Node& Pin(Node& node, Edges edges = {});
/// Pins a node to all four edges.
Node& Fill(Node& node, Insets insets = {});
/// Gives a node a share of the length that the other children of its row or column leave over.
Node& Grow(Node& node, float weight = 1);
/// Aligns one node across its row or column otherwise than the rest.
Node& AlignSelf(Node& node, Align across);

/// How a row or a column places its children.
struct Flow {
  float gap = 0;
  Insets padding{};
  Align along = Align::Start;  ///< `Stretch` spreads the children from end to end.
  Align across = Align::Stretch;
  bool fit = false;        ///< The node's length follows its children.
  bool fitAcross = false;  ///< The node's breadth follows its broadest child, and none is stretched.
};

/// Places a node's shown children, each by its own `size`.
class Layout : public Widget {
 public:
  static constexpr Role kRole = Role::Layout;

 protected:
  Layout() : Widget(kRole) {}
};

/// What rows and columns share.
class Stack : public Layout, public Flow {
 public:
  void Arrange() override;
  bool SizesNode() const override { return fit || fitAcross; }

 protected:
  Stack(Axis axis, Flow flow) : Flow(flow), axis(axis) {}

 private:
  Axis axis;
};

/// Places the children from left to right.
class Row : public Stack {
 public:
  explicit Row(Flow flow = {}) : Stack(Axis::Horizontal, flow) {}
};

/// Places the children from top to bottom.
class Column : public Stack {
 public:
  explicit Column(Flow flow = {}) : Stack(Axis::Vertical, flow) {}
};

/// How a grid places its children.
struct Cells {
  int columns = 1;
  Vec2 cell{0, 0};  ///< A side of zero shares out the node's.
  Vec2 gap{0, 0};
  Insets padding{};
  Align align = Align::Center;  ///< Of each row, when it is not full.
  bool fit = false;             ///< The node's height follows its rows.
};

/// Gives the children one size and places them row by row from the top.
class Grid : public Layout, public Cells {
 public:
  explicit Grid(Cells cells) : Cells(cells) {}

  void Arrange() override;
  bool SizesNode() const override { return fit; }
};
