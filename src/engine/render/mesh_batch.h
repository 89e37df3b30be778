#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/gl.h"

/// Collects meshes in the camera's space and draws them in as few calls as their materials allow. Our scenes have a
/// few thousand triangles, so moving them all for each picture is cheaper than a draw call for each node.
///
/// Edges are made smooth by feathers: strips one pixel wide along outlines and creases, in which the surface fades
/// out. Multisampling would do the same for three times the work on a software renderer.
class MeshBatch {
 public:
  MeshBatch();

  /// `pixelSize` is how large a pixel is at a depth of 1.
  void Begin(const Mat4& worldToCamera, float pixelSize);
  /// Opaque shapes come first. The material must live until the batch is drawn.
  void Add(const Drawable::Shape& shape, const Material& material);
  void Draw(const Mat4& projection);

 private:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    Vec4 color;
    Vec4 normalAndGloss;
  };

  /// A triangle's plane, and which of its sides the camera sees.
  struct Face {
    Vec3 normal;
    bool clockwise;
    bool visible;
  };

  /// An edge to be feathered on its left, and the face that lies there, if the mesh has one.
  struct Seam {
    std::uint32_t from;
    std::uint32_t to;
    const Face* beneath;
  };

  /// Triangles in drawing order, in runs that take one call each.
  struct Pass {
    struct Run {
      const Material* material;
      std::size_t end;
    };

    void EndRun(const Material& material);

    bool blended;
    std::vector<std::uint32_t> indices{};
    std::vector<Run> runs{};
  };

  Pass& PassFor(const Material& material);
  void AddCorners(const Mesh& mesh, const Mat4& toCamera, const Material& material);
  void AddFeathers(const Drawable::Shape& shape, std::uint32_t firstCorner);
  void AddFeather(const Seam& seam);

  Mat4 worldToCamera{1};
  float pixelSize = 0;
  std::vector<Corner> corners;
  std::vector<Face> faces;  ///< Of the shape being added.
  std::vector<Seam> seams;  ///< Of the shape being added.
  Pass opaque{false}, marks{true}, feathers{true}, seeThrough{true};
  std::vector<std::uint32_t> allIndices;
  gl::TriangleStream stream;
};
