#pragma once

#include <span>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_edges.h"
#include "engine/scene/component.h"

/// Something that cameras see while it is enabled. Drawables that share a texture share a draw call.
class Drawable : public Component {
 public:
  /// Triangles and where they stand.
  struct Shape {
    const Mesh& mesh;
    Mat4 toWorld;
    std::span<const MeshEdge> edges{};  ///< Left out where the shape fades out by itself.
  };

  /// The shape as a camera placed by `cameraToWorld` sees it.
  virtual Shape ShapeFor(const Mat4& cameraToWorld) = 0;

  Material material;

 protected:
  explicit Drawable(Material material) : material(std::move(material)) {}
};
