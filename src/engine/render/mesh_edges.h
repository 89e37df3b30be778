#pragma once

#include <cstdint>
#include <vector>

struct Mesh;

/// A side of a triangle and what lies beyond it. Side `i` runs from a mesh's index `i` to the triangle's next one.
struct MeshEdge {
  static constexpr std::uint32_t kOpen = ~0u;

  std::uint32_t neighbour = kOpen;  ///< The triangle on its other side.
  /// The surface changes abruptly here, and of the two triangles this is the one that softens the step.
  bool softensCrease = false;
};

/// Where the side that starts at that index ends.
constexpr std::size_t EndOfSide(std::size_t side) { return side % 3 == 2 ? side - 2 : side + 1; }

/// One edge for each of the mesh's indices. Triangles are neighbours where their corners are in the same places.
std::vector<MeshEdge> FindEdges(const Mesh& mesh);
