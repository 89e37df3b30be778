#pragma once

#include <vector>

#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

/// Collects meshes in the camera's space and draws them in as few calls as their materials allow. Our scenes have a
/// few thousand triangles, so moving them all each picture is cheaper than a draw call for each node.
class MeshBatch {
 public:
  MeshBatch();

  /// The material must live until the flush.
  void Add(const Mesh& mesh, const Mat4& toCamera, const Material& material);
  /// Draws everything in the order in which it was added, and starts afresh.
  void Flush(const Mat4& projection);

 private:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
    Vec4 normalAndGloss;
  };

  /// Triangles that one call draws.
  struct Run {
    const Material* material;
    std::size_t firstIndex;
    std::size_t indexCount;
  };

  void AddCorners(const Mesh& mesh, const Mat4& toCamera, const Material& material);
  void Draw(const Run& run, const Mat4& projection);

  std::vector<Corner> corners;
  std::vector<std::uint32_t> indices;
  std::vector<Run> runs;
  gl::TriangleStream stream;
};
