/*
 * Makes flat, coloured markings around the origin, which callers move, scale and combine into one
 * mesh. `AddTrim` then lowers that mesh to its layer and hangs it on a slab as a child, so the
 * markings follow the slab when it moves or tilts.
 */
#include "scenes/props/table_trim.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/node.h"
#include "scenes/kit/theme.h"

namespace {

// Between the slab's lines, at -0.001, and marks laid at the node's own height.
constexpr float kTrimHeight = -0.0005f;
constexpr float kStripeLength = 0.07f;

Mesh Lying(const shapes::Outline& outline, Color color) {
  return shapes::Polygon(outline).Turn({90, 0, 0}).Paint(color);
}

}  // namespace

Mesh Patch(const Rect& area, Color color) {
  return shapes::Quad(area.Size()).Turn({90, 0, 0}).Move({area.Center().x, 0, area.Center().y}).Paint(color);
}

Mesh Border(Vec2 size, float lineWidth, Color color) {
  const Vec2 middle = (size - lineWidth) / 2.f;
  Mesh border;
  for (const float side : {-1.f, 1.f}) {
    border.Add(Patch(Rect::Around({side * middle.x, 0}, {lineWidth, size.y}), color));
    border.Add(Patch(Rect::Around({0, side * middle.y}, {size.x, lineWidth}), color));
  }
  return border;
}

Mesh WarningBand(float length) {
  // The count is odd, so that the band begins and ends in gold: a length of 2.74 gives 39 stripes
  // of about 0.07, and anything under 0.14 gives one.
  const int stripes = 2 * static_cast<int>(length / kStripeLength / 2) + 1;
  // The cut between two stripes slants, except at the band's ends.
  const auto cut = [&](int index, float side) {
    const float slant = index == 0 || index == stripes ? 0 : side * kBandWidth / 2;
    return Vec2(side * kBandWidth / 2,
                length * (static_cast<float>(index) / static_cast<float>(stripes) - 0.5f) + slant);
  };
  Mesh band;
  for (int i = 0; i < stripes; ++i) {
    band.Add(Lying({cut(i, -1), cut(i, 1), cut(i + 1, 1), cut(i + 1, -1)}, i % 2 == 0 ? Theme::kGold : Theme::kNight));
  }
  return band;
}

Mesh Chevron(float size, Color color) {
  return Lying({{-0.4f, -0.5f}, {-0.05f, -0.5f}, {0.4f, 0}, {-0.05f, 0.5f}, {-0.4f, 0.5f}, {0.05f, 0}}, color)
      .Scale(Vec3(size));
}

Mesh ChevronRow(int count, float pitch, float size, float side, Color color) {
  Mesh row;
  for (int i = 0; i < count; ++i) {
    // The row is centred on the origin: four arrowheads stand at -1.5, -0.5, 0.5 and 1.5 times the
    // pitch.
    row.Add(Chevron(size, color).Move({0, 0, pitch * static_cast<float>(2 * i + 1 - count) / 2}));
  }
  // A `side` of -1 mirrors the row, which turns the arrowheads towards -x.
  return row.Scale({side, 1, 1});
}

Mesh Arc(float innerRadius, float outerRadius, Color color, float from, float to) {
  constexpr float kDegreesPerSide = 11.25f;
  // Needs `to` above `from`. A sector of 36 degrees gets 4 cells, a full ring 32.
  return shapes::Grid(static_cast<int>(std::ceil((to - from) / kDegreesPerSide)), 1, [&](Vec2 uv) {
    const float angle = Lerp(from, to, uv.x) * kDegToRad;
    const Vec3 outwards(std::cos(angle), 0, std::sin(angle));
    return Vertex{.position = outwards * Lerp(innerRadius, outerRadius, uv.y), .color = color};
  });
}

void AddTrim(Node& slab, Mesh markings) {
  slab.AddChild("Trim").Add<MeshRenderer>(std::move(markings.Move({0, kTrimHeight, 0})), Material{.lit = false});
}
