#pragma once

#include "engine/scene/node.h"

/// Where something sits in the room that it has. `Stretch` takes all of it.
enum class Align { Start, Center, End, Stretch, Left = Start, Top = Start, Right = End, Bottom = End };

enum class Axis { Horizontal, Vertical };

/// Which part of a vector lies along the axis.
constexpr int IndexOf(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }

/// Distances in from the four edges.
struct Insets {
  float left = 0, right = 0, top = 0, bottom = 0;

  constexpr Insets() = default;
  constexpr Insets(float all) : Insets(all, all) {}
  constexpr Insets(float horizontal, float vertical) : Insets(horizontal, horizontal, vertical, vertical) {}
  constexpr Insets(float left, float right, float top, float bottom)
      : left(left), right(right), top(top), bottom(bottom) {}

  Vec2 Total() const { return {left + right, top + bottom}; }
};

/// A component of the interface. Its fields can be written at any time: what is visible is arranged anew each frame.
class Widget : public Component {
 public:
  enum class Role { Graphic, Control, Layout, Placement, Group, Clip };
  const Role role;

  Widget* AsWidget() final { return this; }
  /// Brings the node and its children into line with the widget's fields.
  virtual void Arrange() {}
  /// Whether arranging gives the node its size, which its parent must then wait for.
  virtual bool SizesNode() const { return false; }
  /// Offers a node that sizes itself no more than this width from now on. Answers whether it gives way.
  virtual bool LimitWidth(float /*width*/) { return false; }

 protected:
  explicit Widget(Role role) : role(role) {}
};

/// Visits the node's enabled widgets in the order in which they were added, also those that are added meanwhile.
template <class Visitor>
void ForEachWidget(const Node& node, Visitor visit) {
  for (std::size_t i = 0; i < node.Components().size(); ++i) {
    Widget* widget = node.Components()[i]->AsWidget();
    if (widget && widget->IsEnabled()) visit(*widget);
  }
}

/// The node's first enabled widget of the role that `T` stands for. Far cheaper than `Node::Find`.
template <class T>
T* FindWidget(const Node& node) {
  for (const auto& component : node.Components()) {
    Widget* widget = component->AsWidget();
    if (widget && widget->role == T::kRole && widget->IsEnabled()) return static_cast<T*>(widget);
  }
  return nullptr;
}
