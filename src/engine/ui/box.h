#pragma once

#include <optional>

#include "engine/ui/graphic.h"

/// The radius of each corner. None grows beyond half the shorter side, so a large one makes a pill or a disc.
struct Corners {
  float topLeft = 0, topRight = 0, bottomRight = 0, bottomLeft = 0;

  constexpr Corners(float all = 0) : Corners(all, all) {}
  constexpr Corners(float top, float bottom) : Corners(top, top, bottom, bottom) {}
  constexpr Corners(float topLeft, float topRight, float bottomRight, float bottomLeft)
      : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}
};

/// A rounded rectangle, smooth and sharp at any size.
class Box : public Graphic {
 public:
  explicit Box(Color color, Corners radius = {}) : Graphic(color), radius(radius) {}

  Corners radius;
  /// Makes a gradient, with `color` at the top.
  std::optional<Color> bottomColor;
  /// The border lies inside the edge.
  float borderWidth = 0;
  Color borderColor;
  /// How far the box leans to the right for each unit of height.
  float skew = 0;
  /// The width over which the edge fades out, half inside and half outside: for shadows and glows.
  float softness = 0;
  /// Moves the drawing off the node, so that one node can carry its shadow and its lip under its face.
  Vec2 offset{0, 0};
  /// The share of the width that is drawn, from the left: for meters.
  float fillAmount = 1;

  std::optional<Extent> SolidArea() const override;
  void Paint(Painter& painter, const Affine& toPixels, float alpha) override;
};
