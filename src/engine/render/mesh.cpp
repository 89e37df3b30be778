/*
 * Builds and reshapes lists of triangles. AddQuad makes its faces through Join, which settles
 * their winding by the vertex normals, while Move, Turn and Scale go through Transform, which
 * keeps winding and normals in step with the positions. Chained calls apply in the order written
 * and about the origin, so a Scale after a Move scales the offset too.
 */
#include "engine/render/mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

namespace {

/// Where a grid closes to a point, as at the poles of a sphere, rounding leaves slivers no larger than this.
constexpr float kNoArea = 1e-12f;

}  // namespace

Mesh& Mesh::Add(const Mesh& part) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
  // A part's indices count from its own first vertex: index 2, added to a mesh of 24 vertices,
  // becomes 26.
  for (std::uint32_t index : part.indices) indices.push_back(first + index);
  return *this;
}

void Mesh::Join(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 front =
      glm::cross(vertices[b].position - vertices[a].position, vertices[c].position - vertices[a].position);
  // The length is twice the triangle's area; when it is next to nothing, the direction is rounding
  // noise and cannot tell the front.
  if (glm::length(front) < kNoArea) return;
  // A cross product that points against the summed normals means the corners run the wrong way
  // round, and swapping two reverses them.
  if (glm::dot(front, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
  indices.insert(indices.end(), {a, b, c});
}

Mesh& Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  Join(first, first + 1, first + 2);
  Join(first, first + 2, first + 3);
  return *this;
}

Mesh& Mesh::Remove(const std::function<bool(const Vertex&)>& unwanted) {
  // Only the indices are rebuilt. The vertices stay where they are, so the indices that are kept
  // remain valid.
  const std::vector<std::uint32_t> all = std::exchange(indices, {});
  for (auto triangle = all.begin(); triangle != all.end(); triangle += 3) {
    if (std::all_of(triangle, triangle + 3, [&](std::uint32_t index) { return unwanted(vertices[index]); })) continue;
    indices.insert(indices.end(), triangle, triangle + 3);
  }
  return *this;
}

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

Mesh& Mesh::Move(Vec3 offset) { return Transform(glm::translate(Mat4(1), offset)); }

Mesh& Mesh::Turn(Vec3 eulerDegrees) { return Transform(glm::mat4_cast(Euler(eulerDegrees))); }

Mesh& Mesh::Scale(Vec3 factors) { return Transform(glm::scale(Mat4(1), factors)); }

Mesh& Mesh::Transform(const Mat4& matrix) {
  // The inverse transpose keeps normals perpendicular to the surface when the axes scale unevenly.
  // It needs an invertible matrix, so no scale factor may be 0.
  const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(matrix)));
  for (Vertex& vertex : vertices) {
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
    vertex.normal = glm::normalize(turnNormal * vertex.normal);
  }
  // The determinant keeps its sign through the inverse transpose. A negative one means mirroring,
  // which reverses the winding, so two corners of each triangle trade places.
  if (glm::determinant(turnNormal) < 0) {
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
  }
  return *this;
}

Mesh& Mesh::Paint(Color color) {
  return Paint([color](const Vertex&) { return color; });
}

Mesh& Mesh::Paint(const std::function<Color(const Vertex&)>& colorOf) {
  for (Vertex& vertex : vertices) vertex.color = colorOf(vertex);
  return *this;
}

Mesh& Mesh::MapTexture(const std::function<Vec2(const Vertex&)>& uvOf) {
  for (Vertex& vertex : vertices) vertex.uv = uvOf(vertex);
  return *this;
}
