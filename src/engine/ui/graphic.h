#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/ui/geometry.h"
#include "engine/ui/widget.h"

class Painter;

/// Something drawn over its node's rectangle. Several on one node are drawn in the order in which they were added.
class Graphic : public Widget {
 public:
  static constexpr Role kRole = Role::Graphic;

  Color color;
  /// Whether a touch stops here, to be handled by the nearest control on or above the node.
  bool takesTouches = false;

  virtual void Paint(Painter& painter, const Affine& toPixels, float alpha) = 0;
  /// A part of its node behind which nothing can be seen, and so need not be drawn.
  virtual std::optional<Extent> SolidArea() const { return {}; }

 protected:
  explicit Graphic(Color color) : Widget(kRole), color(color) {}
};

/// Draws nothing but takes touches: blocks what lies behind it, or widens the control above it.
class HitArea : public Graphic {
 public:
  HitArea() : Graphic(Color::Clear()) { takesTouches = true; }

  void Paint(Painter&, const Affine&, float) override {}
};
