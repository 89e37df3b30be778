#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// A corner of a triangle.
struct Vertex {
  Vec3 position{};
  Vec3 normal{0, 1, 0};
  Vec2 uv{};  ///< (0, 0) is the texture's top left.
  Color color{};
};

/// Triangles, and the means to assemble a model from the parts in shapes.h:
///
///     Mesh stool = shapes::Cylinder(0.2f, 0.04f).Move({0, 0.5f, 0}).Paint(wood);
///     stool.Add(shapes::Box({0.05f, 0.5f, 0.05f}).Move({0, 0.25f, 0}).Paint(steel));
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  ///< Three a triangle, clockwise as seen from its front.

  Mesh& Add(const Mesh& part);
  /// Joins three vertices to a triangle whose front is the side that their normals point to.
  void Join(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  /// Adds a four-cornered face, the corners given in order round it.
  Mesh& AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// Takes out the triangles whose corners all pass the test. A face that is glued to another should go, or its
  /// smoothed edge shows along the joint.
  Mesh& Remove(const std::function<bool(const Vertex&)>& unwanted);
  void Clear();

  Mesh& Move(Vec3 offset);
  Mesh& Turn(Vec3 eulerDegrees);
  /// A negative factor mirrors.
  Mesh& Scale(Vec3 factors);
  Mesh& Transform(const Mat4& matrix);

  Mesh& Paint(Color color);
  Mesh& Paint(const std::function<Color(const Vertex&)>& colorOf);
  Mesh& MapTexture(const std::function<Vec2(const Vertex&)>& uvOf);
};
