/*
 * Builds light out of triangles in a circle of radius 1, which Paint stretches over the node. Each
 * vertex has a strength that scales the alpha, and blending between vertices makes the light fade.
 * AddDisc and AddRays fill the same LightMesh, which is then drawn in one go.
 */
#include "engine/ui/glow.h"

#include "engine/ui/paint/painter.h"

namespace {

/// The light within a circle of radius 1.
struct LightMesh {
  Affine toPixels;
  Color color;
  std::vector<Painter::Vertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(Vec2 point, float strength) {
    vertices.push_back({toPixels(point), {}, Pixel::From(color.WithAlpha(color.a * strength))});
    return static_cast<std::uint32_t>(vertices.size()) - 1;
  }
};

Vec2 Towards(float turns) { return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)}; }

void AddDisc(LightMesh& mesh) {
  constexpr std::uint32_t kSides = 24;
  // The ring of radius 0 is 24 vertices in one place, so that each later ring joins the one before
  // in the same way.
  constexpr struct { float radius, strength; } kRings[] = {{0, 1}, {0.35f, 0.6f}, {0.7f, 0.15f}, {0.97f, 0}};
  for (const auto [radius, strength] : kRings) {
    for (std::uint32_t side = 0; side < kSides; ++side) {
      const std::uint32_t outer = mesh.Add(radius * Towards(static_cast<float>(side) / kSides), strength);
      if (outer < kSides) continue;
      // Wraps within the ring: vertex 47 is side 23, and its next is 24.
      const std::uint32_t next = outer - side + (side + 1) % kSides;
      mesh.indices.insert(mesh.indices.end(), {outer - kSides, outer, next, outer - kSides, next, next - kSides});
    }
  }
}

void AddRays(LightMesh& mesh, int rays) {
  constexpr float kLitShare = 0.46f;
  // Two pixels, in units of the circle.
  const float feather = 2 / mesh.toPixels.Scale().x;
  const std::uint32_t middle = mesh.Add({0, 0}, 1);
  for (int ray = 0; ray < rays; ++ray) {
    const float from = static_cast<float>(ray) / static_cast<float>(rays);
    const float to = from + kLitShare / static_cast<float>(rays);
    const std::uint32_t first = mesh.Add(Towards(from), 0), last = mesh.Add(Towards(to), 0);
    // These clear points beside the middle, a quarter turn off each edge, give the ray's sides a
    // soft border instead of a hard cut.
    const std::uint32_t before = mesh.Add(feather * Towards(from - 0.25f), 0);
    const std::uint32_t after = mesh.Add(feather * Towards(to + 0.25f), 0);
    mesh.indices.insert(mesh.indices.end(), {middle, before, first, middle, first, last, middle, last, after});
  }
}

}  // namespace

void Glow::Paint(Painter& painter, const Affine& toPixels, float alpha) {
  const Vec2 half = GetNode().size / 2.f;
  LightMesh mesh{toPixels * Affine{{half.x, 0}, {0, half.y}, {0, 0}}, color.WithAlpha(color.a * alpha)};
  // A node without width or height stops here, before AddRays divides by the scale.
  if (mesh.color.a <= 0 || mesh.toPixels.Determinant() == 0) return;
  rays > 0 ? AddRays(mesh, rays) : AddDisc(mesh);
  painter.Shape(mesh.vertices, mesh.indices);
}
