#pragma once

#include <deque>

#include "engine/render/drawable.h"
#include "engine/render/gradient.h"

/// A tapering ribbon along the way that its node has just come. Disabling it wipes it.
class TrailRenderer : public Drawable {
 public:
  explicit TrailRenderer(float width, Gradient gradient = {});

  void Clear() { points.clear(); }
  Shape ShapeFor(const Mat4& cameraToWorld) override;

  float width;         ///< At the head, in world units.
  Gradient gradient;   ///< From the head to the tail.
  float time = 0.25f;  ///< Seconds of travel that it shows.

  void LateUpdate() override;
  void OnDisable() override { Clear(); }

 private:
  struct Point {
    Vec3 position;
    float age;
  };

  std::deque<Point> points;  ///< Newest first.
  Mesh ribbon;
};
