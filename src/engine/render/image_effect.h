#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace gl {
class Target;
}

/// A camera's picture on its way to the screen. Its memory goes back to a pool with the last copy of the handle.
class CameraImage {
 public:
  explicit CameraImage(std::shared_ptr<gl::Target> target) : target(std::move(target)) {}

  int Width() const;
  int Height() const;
  /// A filtered copy at another size.
  CameraImage Resampled(int width, int height) const;

  const gl::Target& Pixels() const { return *target; }

 private:
  std::shared_ptr<gl::Target> target;
};

/// While enabled, changes the picture of the camera on the same node.
class ImageEffect : public Component {
 public:
  /// What is returned is stretched over the camera's viewport, whatever its size.
  virtual CameraImage Apply(CameraImage source) = 0;
};
