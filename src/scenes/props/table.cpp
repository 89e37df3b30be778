/*
 * Builds the table out of slabs, legs and painted textures. Each slab is modelled in the
 * coordinates of the whole table, where `TableTopUv` and `Lines` find its share of the picture and
 * of the lines, and is then moved to its own node. `TableTopUv` and `LookColor` are the two
 * directions of one mapping and have to change together. Lamp light and the net's shadow are
 * painted into the texture, so slabs are drawn unlit. `AddTable` joins one full-size slab, its
 * legs and the net.
 */
#include "scenes/props/table.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/node.h"
#include "match/ball/table_frame.h"
#include "scenes/kit/theme.h"

namespace {

constexpr float kBounce = 0.76f;
constexpr float kEdgeLine = 0.02f;
constexpr float kCentreLine = 0.004f;
/// The top is drawn this far below its lines, and they this far below the marks that the game lays on the table.
constexpr float kLayerGap = 0.001f;

constexpr Color kLine = Color::Hex(0xf6faff);
constexpr Color kSteel = Color::Hex(0x222b42);

constexpr TableLook kLooks[] = {
    {Color::Hex(0x2c88f4), Color::Hex(0x1556bc), Color::Hex(0x123a80)},
    {Color::Hex(0x1aa37e), Color::Hex(0x0a6458), Theme::kOrange},
};

// A look's texture holds the top on its left and a patch each for the lines and the rim on its right, so that changing
// the one texture changes the whole table.
constexpr float kTopShare = 0.75f;
constexpr Vec2 kLinePatch{0.95f, 0.25f};
constexpr Vec2 kRimPatch{0.95f, 0.75f};

// Undoes `TableTopUv`: a `uv.x` of 0.375 is the centre line, at x = 0. From 0.75 to 0.85 the top's
// colours run on past its edge, which keeps the patches from bleeding into it when the texture is
// filtered.
Color LookColor(const TableLook& look, Vec2 uv) {
  if (uv.x > 0.85f) return uv.y < 0.5f ? kLine : look.rim;
  const Vec2 at = kTableTop.Min() + kTableTop.Size() * Vec2(uv.x / kTopShare, uv.y);
  const float fromLamp = std::abs(at.y) - 0.85f;  // One hangs over each half.
  // This is 1 right under a lamp and falls to about 0.52 at the middle of the net.
  const float light = std::exp(-(at.x * at.x / 0.9f + fromLamp * fromLamp / 1.1f));
  const float netShadow = 1 - 0.2f * (1 - glm::smoothstep(0.02f, 0.16f, std::abs(at.y)));
  return Lerp(look.inShade, look.inLight, light).Shaded(netShadow);
}

Mesh Flat(const Rect& area, float height) {
  return shapes::Quad(area.Size()).Turn({90, 0, 0}).Move({area.Center().x, height, area.Center().y});
}

Mesh Lines(const Rect& area) {
  const auto [left, near, width, length] = kTableTop;
  const Rect lines[] = {{left, near, kEdgeLine, length},
                        {-left - kEdgeLine, near, kEdgeLine, length},
                        {left, near, width, kEdgeLine},
                        {left, -near - kEdgeLine, width, kEdgeLine},
                        {-kCentreLine / 2, near, kCentreLine, length}};
  Mesh mesh;
  // Only the part within the area is kept, still in table coordinates, so neighbouring slabs
  // continue each other's lines.
  for (const Rect& line : lines) {
    if (const Rect part = line.Intersect(area); !part.IsEmpty()) mesh.Add(Flat(part, -kLayerGap));
  }
  return mesh.MapTexture([](const Vertex&) { return kLinePatch; });
}

// The slab is first placed where it belongs on the table, because its texture and lines depend on
// that position; the move back to the origin must come last. The lines join after the mapping,
// which would otherwise overwrite their patch.
Mesh SlabMesh(const Rect& area) {
  const float top = -2 * kLayerGap;
  Mesh slab = shapes::Box({area.width, kTableThickness, area.height});
  slab.Move({area.Center().x, top - kTableThickness / 2, area.Center().y});
  slab.MapTexture([](const Vertex& v) { return v.normal.y > 0.5f ? TableTopUv(v.position) : kRimPatch; });
  slab.Paint([](const Vertex& v) { return Color::Grey(v.position.y > -kTableThickness / 2 ? 1 : 0.6f); });
  return slab.Add(Lines(area)).Move({-area.Center().x, 0, -area.Center().y});
}

/// Two legs on wheels, `span` apart, with the bars between them.
Mesh Trestle(float span) {
  constexpr float kWheel = 0.045f, kUnderside = kTableHeight - kTableThickness;
  Mesh trestle = shapes::Box({span, 0.035f, 0.025f}).Move({0, 0.26f, 0}).Paint(kSteel);
  for (const float x : {-span / 2, span / 2}) {
    const float length = kUnderside - 1.5f * kWheel;
    trestle.Add(shapes::Box({0.06f, length, 0.06f}).Move({x, kUnderside - length / 2, 0}).Paint(kSteel));
    trestle.Add(shapes::Cylinder(kWheel, 0.04f, 10).Turn({0, 0, 90}).Move({x, kWheel, 0}).Paint(kSteel.Shaded(0.5f)));
  }
  return trestle;
}

/// A dark rectangle whose edge fades away over `blur` to either side.
Mesh FloorShadow(Vec2 size, float blur, float darkness) {
  constexpr int kSteps = 4, kCells = 2 * kSteps + 1;
  // Of the nine cells a side, the middle one is the evenly dark core and four on either side fade
  // out. With a size of 1.625 and a blur of 0.24, the core ends 0.5725 from the centre and the
  // shadow at 1.0525. The odd count also keeps vertices off the centre, where `sign` would give 0.
  return shapes::Grid(kCells, kCells, [&](Vec2 uv) {
    const Vec2 step = (uv - 0.5f) * float{kCells};
    const Vec2 outwards = (glm::abs(step) - 0.5f) / float{kSteps};
    const Vec2 at = glm::sign(step) * (glm::max(size / 2.f - blur, 0.f) + outwards * 2.f * blur);
    const Vec2 cover = 1.f - glm::smoothstep(0.f, 1.f, outwards);
    return Vertex{.position = {at.x, 0.003f, at.y}, .color = Color::Grey(0, darkness * cover.x * cover.y)};
  });
}

}  // namespace

Texture PaintTable(const TableLook& look) {
  return Texture::Painted([look] { return Bitmap::Paint(64, 128, std::bind_front(LookColor, look)); });
}

Vec2 TableTopUv(Vec3 position) {
  const Vec2 share = (Vec2(position.x, position.z) - kTableTop.Min()) / kTableTop.Size();
  // The clamp keeps points just off the top, such as the ends of a slightly longer bank, within
  // the top's share of the texture.
  return glm::clamp(share, 0.f, 1.f) * Vec2(kTopShare, 1);
}

const std::vector<Texture>& TableTextures() {
  static const std::vector<Texture> textures{PaintTable(kLooks[0]), PaintTable(kLooks[1])};
  return textures;
}

Node& AddSlab(Node& parent, const Rect& area, const Texture& look) {
  Node& slab = parent.AddChild("Slab");
  slab.localPosition = {area.Center().x, kTableHeight, area.Center().y};
  slab.Add<MeshRenderer>(SlabMesh(area), Material{.texture = look, .lit = false});
  AddTableCollider(slab, area.Size());
  return slab;
}

void AddTableCollider(Node& node, Vec2 size) {
  node.tag = TableFrame::kTableTag;
  node.layer = TableFrame::kTableLayer;
  auto& collider = node.Add<BoxCollider>(Vec3(size.x, kTableThickness, size.y));
  // Puts the collider's upper face at the node's own height, so the ball bounces at
  // `kTableHeight`; the drawn top lies 0.002 lower.
  collider.center.y = -kTableThickness / 2;
  collider.bounce = kBounce;
}

Node& AddLegs(Node& parent, const Rect& area) {
  Node& legs = parent.AddChild("Legs");
  legs.localPosition = {area.Center().x, 0, area.Center().y};
  const Mesh trestle = Trestle(area.width * 0.76f);
  // Trestles stand 0.2 in from each end, which is 1.17 from the middle of the full table. For
  // pieces shorter than 0.8 a quarter of the length takes over, which keeps the two apart.
  const float reach = std::max(area.height / 2 - 0.2f, area.height / 4);
  legs.Add<MeshRenderer>(Mesh(trestle).Move({0, 0, -reach}).Add(Mesh(trestle).Move({0, 0, reach})));
  Node& shadow = legs.AddChild("Shadow");
  shadow.layer = kFloorShadowLayer;
  shadow.Add<MeshRenderer>(FloorShadow(area.Size() + 0.1f, 0.24f, 0.55f),
                           Material{.lit = false, .blend = Blend::Transparent, .smoothEdges = false, .order = -2});
  return legs;
}

Table AddTable(Node& parent) {
  Node& root = parent.AddChild("Table");
  AddLegs(root, kTableTop);
  return {root, AddSlab(root, kTableTop).Get<MeshRenderer>(), AddNet(root)};
}
