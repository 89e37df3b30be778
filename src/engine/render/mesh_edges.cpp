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

/// The triangles of a mesh, gathered into the smooth patches that they form.
class Patches {
 public:
  explicit Patches(const Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
      links.push_back(i / 3);
      areas.push_back(glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))));
    }
  }

  void Unite(std::size_t a, std::size_t b) {
    a = Root(a);
    b = Root(b);
    if (a == b) return;
    links[a] = b;
    areas[b] += areas[a];
  }

  float AreaAround(std::size_t triangle) { return areas[Root(triangle)]; }

 private:
  std::size_t Root(std::size_t triangle) {
    while (links[triangle] != triangle) triangle = links[triangle] = links[links[triangle]];
    return triangle;
  }

  std::vector<std::size_t> links;
  std::vector<float> areas;
};

/// The pairs of sides that run between the same two places, in opposite directions.
std::vector<std::pair<std::size_t, std::size_t>> PairSides(const Mesh& mesh) {
  const std::vector<std::uint64_t> places = NumberPlaces(mesh);
  std::unordered_map<std::uint64_t, std::size_t> unpaired;
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  for (std::size_t side = 0; side < mesh.indices.size(); ++side) {
    const std::uint64_t from = places[mesh.indices[side]], to = places[mesh.indices[EndOfSide(side)]];
    if (const auto opposite = unpaired.extract(to << 32 | from)) {
      pairs.emplace_back(side, opposite.mapped());
    } else {
      unpaired[from << 32 | to] = side;
    }
  }
  return pairs;
}

}  // namespace

std::vector<MeshEdge> FindEdges(const Mesh& mesh) {
  const auto vertex = [&](std::size_t index) -> const Vertex& { return mesh.vertices[mesh.indices[index]]; };
  std::vector<MeshEdge> edges(mesh.indices.size());
  std::vector<std::pair<std::size_t, std::size_t>> creases;
  Patches patches(mesh);
  for (const auto& [side, twin] : PairSides(mesh)) {
    edges[side].neighbour = static_cast<std::uint32_t>(twin / 3);
    edges[twin].neighbour = static_cast<std::uint32_t>(side / 3);
    if (LookAlike(vertex(side), vertex(EndOfSide(twin))) && LookAlike(vertex(twin), vertex(EndOfSide(side)))) {
      patches.Unite(side / 3, twin / 3);
    } else {
      creases.emplace_back(side, twin);
    }
  }
  // The larger patch spreads, so that the hidden flanks of tiles that lie side by side leave no seam.
  for (const auto& [side, twin] : creases) {
    edges[patches.AreaAround(side / 3) > patches.AreaAround(twin / 3) ? side : twin].softensCrease = true;
  }
  return edges;
}
