#include "scenes/props/arena.h"

#include "engine/core/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/node.h"
#include "scenes/props/crowd.h"

namespace {

/// From the middle of the court to the barriers, across and along the table.
constexpr Vec2 kCourt{4, 4.8f};
constexpr Vec2 kBarrierPanel{1.6f, 0.7f};

constexpr Color kFloorInLight = Color::Hex(0xb4424c);
constexpr Color kFloorInShade = Color::Hex(0x40162e);

/// A line round the court, `out` beyond the barriers and `height` above the floor, and how brightly it is lit.
struct Contour {
  float out;
  float height;
  Color light;
};

/// The band between two contours on all four sides, facing the court. The texture is `tile` metres large and stands on
/// the lower contour.
Mesh Band(const Contour& lower, const Contour& upper, Vec2 tile = Vec2(1)) {
  const float slope = std::hypot(upper.out - lower.out, upper.height - lower.height);
  Mesh band;
  for (int side = 0; side < 4; ++side) {
    const Vec2 reach = side % 2 == 0 ? kCourt : Vec2(kCourt.y, kCourt.x);
    const float firstTile = side % 2 == 0 ? 0.5f : 0;  // Whole panels end at each corner.
    const auto corner = [&](const Contour& contour, float end, float rise) {
      const Vec3 position(end * (reach.x + contour.out), contour.height, reach.y + contour.out);
      return Vertex{position, {0, 1, -1}, {firstTile + position.x / tile.x, 1 - rise / tile.y}, contour.light};
    };
    band.Add(Mesh()
                 .AddQuad(corner(lower, -1, 0), corner(lower, 1, 0), corner(upper, 1, slope), corner(upper, -1, slope))
                 .Turn({0, 90 * side, 0}));
  }
  return band;
}

/// Sports matting under a pool of light that dies away towards the barriers.
Color FloorColor(Vec2 uv) {
  const Vec2 at = (uv * 2.f - 1.f) * kCourt;
  // Deep enough at the ends for a red racket to stand out.
  const float along = 0.45f * std::exp(-at.y * at.y / 2.2f) + 0.55f * std::exp(-std::pow(std::abs(at.y) / 4.4f, 4.f));
  const float pool = along * std::exp(-at.x * at.x / 5);
  const float toBarrier = std::min(kCourt.x - std::abs(at.x), kCourt.y - std::abs(at.y));
  const float barrierShade = 1 - 0.45f * std::exp(-toBarrier / 0.2f);
  return Lerp(kFloorInShade, kFloorInLight, pool).Shaded(barrierShade);
}

/// The light is painted in, and the hall is drawn after what stands in it, so that hidden pixels cost nothing.
MeshRenderer& AddScenery(Node& arena, std::string name, Mesh mesh, const Texture& texture) {
  const Material painted{.texture = texture, .lit = false, .smoothEdges = false, .order = 1};
  return arena.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), painted);
}

}  // namespace

Node& AddArena(Node& parent) {
  static const Texture floor = Texture::Painted([] { return Bitmap::Paint(128, 160, FloorColor); });
  static const Texture barrier = Texture::Painted(
      [] { return Bitmap::LoadSvg(Assets::Path("art/arena/barrier.svg"), 256); }, {.repeat = true, .mipmaps = true});

  Node& arena = parent.AddChild("Arena");
  AddScenery(arena, "Floor", shapes::Quad(2.f * kCourt).Turn({90, 0, 0}), floor);
  const Mesh barriers = Band({0, 0, Color::Grey(0.7f)}, {0, kBarrierPanel.y, Color::White()}, kBarrierPanel);
  AddScenery(arena, "Barriers", barriers, barrier).material.smoothEdges = true;

  const Contour aisle{0, 0, Color::Black()};
  const Contour frontRow{0.8f, 0.42f, Color::Grey(0.9f)};
  const Contour middleRow{2.9f, 2.4f, Color{0.36f, 0.4f, 0.55f}};
  const Contour lastRow{7, 6.3f, Color::Grey(0.1f)};
  Mesh stands = Band(aisle, {frontRow.out, frontRow.height, aisle.light});
  stands.Add(Band(frontRow, middleRow, kCrowdSize)).Add(Band(middleRow, lastRow, kCrowdSize));
  AddScenery(arena, "Stands", std::move(stands), CrowdTexture());
  return arena;
}
