#pragma once

#include "engine/render/drawable.h"

/// Shows a mesh at its node.
class MeshRenderer : public Drawable {
 public:
  explicit MeshRenderer(Mesh mesh, Material material = {}) : Drawable(std::move(material)), mesh(std::move(mesh)) {}

  Shape ShapeFor(const Mat4& cameraToWorld) override;

 private:
  Mesh mesh;
  std::vector<MeshEdge> edges;
};

/// Shows a see-through, unlit picture in the world, tinted by `material.color`.
class SpriteRenderer : public Drawable {
 public:
  enum class Facing {
    Front,   ///< Stands in its node's xy plane.
    Up,      ///< Lies in its node's xz plane, like a shadow.
    Camera,  ///< Turns to whoever looks, like a glow.
  };

  SpriteRenderer(Texture texture, Vec2 size, Facing facing = Facing::Front);

  Shape ShapeFor(const Mat4& cameraToWorld) override;

 private:
  Mesh quad;
  Facing facing;
};

/// A white disc that fades from its centre to its rim, for glows, sparks and blurred shadows.
const Texture& SoftDot();
