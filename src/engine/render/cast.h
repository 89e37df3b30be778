#pragma once

#include <vector>

#include "engine/core/math.h"

class Camera;
class Drawable;
class Node;

namespace gl {
class Target;
}

/// The cameras and drawables that take part in one picture.
class Cast {
 public:
  /// Adds those that are showing on and beneath the node, leaving out studios further down.
  void Gather(const Node& node);

  /// In drawing order.
  const std::vector<Camera*>& Cameras() const { return cameras; }
  /// Draws what the camera sees into the current viewport of the window, which is `size` pixels large.
  void Film(const Camera& camera, Vec2 size) const;
  /// Clears the target to the camera's background and draws what the camera sees into it.
  void Film(const Camera& camera, const gl::Target& target) const;

 private:
  void Draw(const Camera& camera, Vec2 size, const Mat4& flip) const;
  std::vector<Drawable*> InDrawingOrder(const Camera& camera) const;

  std::vector<Camera*> cameras;
  std::vector<Drawable*> drawables;
};
