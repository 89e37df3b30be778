#pragma once

#include "engine/ui/graphic.h"

/// Light that fades from the middle of its node to the edge: a soft disc, or that many rays. It is drawn as shapes,
/// since a picture of it would be large and mostly empty.
class Glow : public Graphic {
 public:
  explicit Glow(Color color, int rays = 0) : Graphic(color), rays(rays) {}

  void Paint(Painter& painter, const Affine& toPixels, float alpha) override;

 private:
  int rays;
};
