#pragma once

#include <vector>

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
  /// Draws what the camera sees into the whole target.
  void Film(const Camera& camera, const gl::Target& target) const;

 private:
  std::vector<Drawable*> InDrawingOrder(const Camera& camera) const;

  std::vector<Camera*> cameras;
  std::vector<Drawable*> drawables;
};
