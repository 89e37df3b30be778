#pragma once

#include <functional>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

/// A set of its own: what stands beneath this node is seen only by the camera beneath it, whose picture is a texture
/// for an interface image. It is drawn only while something shows that texture.
///
///     Node& set = root.AddChild("Globe");
///     AddCamera(set, {0, 0, -4}, {0, 0, 0}, 30);
///     image.texture = set.Add<Studio>(Vec2(180, 180)).Picture();
class Studio : public Component {
 public:
  /// `size` is that of the image, in canvas units.
  explicit Studio(Vec2 size) : size(size) {}

  Texture Picture();

 private:
  Vec2 size;
  Texture picture;
};

/// A still picture, `size` canvas units large, of a model and a camera that `build` puts beneath the node that it is
/// given. The model exists only while the picture is taken, at its first showing. Keep the handle to keep the picture.
Texture Photograph(Vec2 size, std::function<void(Node&)> build);
