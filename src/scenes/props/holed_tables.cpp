#include "scenes/props/holed_tables.h"

#include <set>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/node.h"
#include "scenes/kit/theme.h"
#include "scenes/props/table.h"
#include "scenes/props/table_trim.h"

namespace {

struct Hole {
  Vec2 center;
  float radius;

  Rect Square() const { return Rect::Around(center, Vec2(2 * radius)); }
};

/// The holes lie by the net, where short balls and blocks come down, and short of where a rally's drives and smashes
/// do (from about 0.5 from the net). Holes further back would lie where the computer's returns land, and it cannot
/// place a return around them: its aim sets a return's sideways speed, so a fast one struck from far out comes down
/// near its own side wherever it aims. The middle one is small and set back from where its return of a high ball down
/// the middle, flattened, comes down (about 0.27 from the net).
constexpr Hole kFarHoles[] = {{{-0.45f, 0.3f}, 0.15f}, {{0.45f, 0.3f}, 0.15f}, {{0, 0.42f}, 0.1f}};
constexpr int kHoleSides = 32;
constexpr float kCollarWidth = 0.028f;

/// The forehand corner of the far half begins here, and reaches to the table's side and end.
constexpr Vec2 kCornerStart{-0.4f, 0.4f};

/// Covers the table with slabs, but for the gaps: band by band along it, and between the gaps within each band.
void AddSlabsAround(Node& table, std::vector<Rect> gaps, const Texture& look) {
  std::set<float> cuts{kTableTop.y, kTableTop.Max().y};
  for (const Rect& gap : gaps) cuts.insert({gap.y, gap.Max().y});
  std::ranges::sort(gaps, {}, &Rect::x);

  for (auto near = cuts.begin(), far = std::next(near); far != cuts.end(); near = far++) {
    float left = kTableTop.x;
    const auto coverUpTo = [&](float right) {
      const Rect area{left, *near, right - left, *far - *near};
      if (std::min(area.width, area.height) > 0.001f) AddSlab(table, area, look);
    };
    for (const Rect& gap : gaps) {
      if (*near < gap.y || *near >= gap.Max().y) continue;
      coverUpTo(gap.x);
      left = gap.Max().x;
    }
    coverUpTo(kTableTop.Max().x);
  }
}

Vec3 Outwards(float turns) { return {std::cos(2 * kPi * turns), 0, std::sin(2 * kPi * turns)}; }

/// The top between a hole and the square around it.
Mesh Spandrels(float radius, Vec3 place) {
  return shapes::Grid(kHoleSides, 1, [&](Vec2 uv) {
    const Vec3 way = Outwards(uv.x);
    const float toSquare = 1 / std::max(std::abs(way.x), std::abs(way.z));
    const Vec3 position = way * radius * Lerp(1.f, toSquare + 0.01f, uv.y) - Vec3(0, 0.0015f, 0);
    return Vertex{.position = position, .uv = TableTopUv(place + position)};
  });
}

/// The wall of a hole, darker towards its foot.
Mesh Shaft(float radius) {
  return shapes::Grid(kHoleSides, 1, [&](Vec2 uv) {
    const Vec3 way = Outwards(uv.x);
    return Vertex{.position = way * (radius - 0.002f) - Vec3(0, uv.y * (kTableThickness + 0.004f), 0),
                  .normal = -way,
                  .color = Theme::kOrange.Shaded(Lerp(0.8f, 0.3f, uv.y))};
  });
}

/// Rounds off the square gap that the slabs have left for a hole.
void AddHole(Node& table, const Hole& hole) {
  Node& node = table.AddChild("Hole");
  node.localPosition = {hole.center.x, kTableHeight, hole.center.y};
  node.Add<MeshRenderer>(Spandrels(hole.radius, node.localPosition),
                         Material{.texture = TableTextures().front(), .lit = false, .smoothEdges = false});
  AddTrim(node, Arc(hole.radius - 0.002f, hole.radius + kCollarWidth, Theme::kGold).Add(Shaft(hole.radius)));

  // For the ball the rim has sixteen sides, of which the slabs are four.
  const Vec2 size = hole.radius * Vec2(0.42f, 0.6f);
  for (int side = 0; side < 16; ++side) {
    if (side % 4 == 0) continue;
    const float turns = static_cast<float>(side) / 16;
    Node& rim = node.AddChild("Rim");
    rim.localPosition = Outwards(turns) * (hole.radius + size.x / 2);
    rim.SetLocalEuler({0, -360 * turns, 0});
    AddTableCollider(rim, size);
  }
}

}  // namespace

Node& AddHoleTable(Node& parent) {
  Node& table = parent.AddChild("HoleTable");
  std::vector<Rect> gaps;
  for (const float end : {-1.f, 1.f}) {
    for (const auto& [center, radius] : kFarHoles) {
      const Hole hole{center * end, radius};
      AddHole(table, hole);
      gaps.push_back(hole.Square());
    }
  }
  AddSlabsAround(table, std::move(gaps), TableTextures().front());
  AddLegs(table, kTableTop);
  AddNet(table);
  return table;
}

Node& AddForeHoleTable(Node& parent) {
  static const Texture look = PaintTable({Color::Hex(0x5a6cf0), Color::Hex(0x3438a8), Color::Hex(0x20226e)});
  const Vec2 size(kCornerStart.x - kTableTop.x, kTableTop.Max().y - kCornerStart.y);
  const Rect corner = Rect::Around(kCornerStart + size * Vec2(-0.5f, 0.5f), size);

  Node& table = parent.AddChild("ForeHoleTable");
  AddSlabsAround(table, {corner, Rect::Around(-corner.Center(), size)}, look);
  for (const float yaw : {0.f, 180.f}) {
    Node& half = table.AddChild("Half");
    half.SetLocalEuler({0, yaw, 0});
    AddLegs(half, {kCornerStart.x, 0, kTableTop.Max().x - kCornerStart.x, kTableTop.Max().y});
    Mesh bands = WarningBand(size.y).Move({kCornerStart.x + kBandWidth / 2, 0, corner.Center().y});
    bands.Add(WarningBand(size.x + kBandWidth)
                  .Turn({0, 90, 0})
                  .Move({corner.Center().x + kBandWidth / 2, 0, kCornerStart.y - kBandWidth / 2}));
    AddTrim(half, bands.Move({0, kTableHeight, 0}));
  }
  AddNet(table);
  return table;
}
