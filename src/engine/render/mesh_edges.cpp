#include "engine/render/mesh_edges.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace {

/// For each vertex, a number that it shares with the others in its place.
std::vector<std::uint64_t> NumberPlaces(const Mesh& mesh) {
  constexpr float kTolerance = 1e-5f;
  const Vec3 slant(0.53f, 0.31f, 0.79f);  // Few places of a model lie level along it.
  std::multimap<float, std::size_t> known;
  std::vector<std::uint64_t> places;
  for (const Vertex& vertex : mesh.vertices) {
    const float along = glm::dot(vertex.position, slant);
    const auto end = known.upper_bound(along + kTolerance);
    const auto same = std::find_if(known.lower_bound(along - kTolerance), end, [&](const auto& place) {
      return glm::distance(mesh.vertices[place.second].position, vertex.position) < kTolerance;
    });
    places.push_back((same != end ? same : known.emplace(along, places.size()))->second);
  }
  return places;
}

bool LookAlike(const Vertex& a, const Vertex& b) {
  const Color tint = a.color - b.color;
  return glm::dot(a.normal, b.normal) > 0.99f && glm::distance(a.uv, b.uv) < 0.01f &&
         glm::length(Vec4(tint.r, tint.g, tint.b, tint.a)) < 0.03f;
}

float Area(const Mesh& mesh, std::size_t triangle) {
  const auto corner = [&](int i) { return mesh.vertices[mesh.indices[3 * triangle + i]].position; };
  return glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
}

}  // namespace

std::vector<MeshEdge> FindEdges(const Mesh& mesh) {
  const std::vector<std::uint64_t> places = NumberPlaces(mesh);
  const auto vertex = [&](std::size_t index) -> const Vertex& { return mesh.vertices[mesh.indices[index]]; };
  std::vector<MeshEdge> edges(mesh.indices.size());
  std::unordered_map<std::uint64_t, std::size_t> unpaired;
  for (std::size_t side = 0; side < edges.size(); ++side) {
    const std::uint64_t from = places[mesh.indices[side]], to = places[mesh.indices[EndOfSide(side)]];
    const auto opposite = unpaired.extract(to << 32 | from);
    if (!opposite) {
      unpaired[from << 32 | to] = side;
      continue;
    }
    const std::size_t twin = opposite.mapped();
    edges[side].neighbour = static_cast<std::uint32_t>(twin / 3);
    edges[twin].neighbour = static_cast<std::uint32_t>(side / 3);
    if (LookAlike(vertex(side), vertex(EndOfSide(twin))) && LookAlike(vertex(twin), vertex(EndOfSide(side)))) continue;
    // The larger face spreads, so that the hidden flanks of tiles that lie side by side leave no seam.
    edges[Area(mesh, side / 3) > Area(mesh, twin / 3) ? side : twin].softensCrease = true;
  }
  return edges;
}
