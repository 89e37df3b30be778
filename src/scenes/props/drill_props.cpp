/*
 * Builds the props for the drills from generated meshes: blocks that can break, a shield, a target
 * zone and a flash for hits. Flat figures are designed in the xy plane and laid on the table by
 * Flat at the end. A block carries both a whole mesh and hidden loose pieces with colliders and an
 * animation, found under the names given here. The flash is the only prop that animates and
 * removes itself.
 */
#include "scenes/props/drill_props.h"

#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/scene/node.h"
#include "scenes/kit/theme.h"

using namespace Theme;

namespace {

/// Marks on the table lie this far above it.
constexpr float kHover = 0.003f;
/// The pieces of a block dwindle away in this time.
constexpr float kCrumbleTime = 0.75f;
// Being two-sided, it shows the arrow that AddShield mirrors whichever way its triangles wind.
const Material kMark{.lit = false, .blend = Blend::Transparent, .twoSided = true, .order = -1};

/// Lays a figure of the xy plane on the table, its top towards the far end.
Mesh Flat(Mesh mesh) { return mesh.Turn({90, 0, 0}).Move({0, kHover, 0}); }

Mesh Disc(float radius) { return shapes::Polygon(shapes::Ellipse(Vec2(radius))); }

/// A band between two radii, in the xy plane.
Mesh Ring(float inner, float outer) {
  // `at.x` runs once round the circle and `at.y` from the inner to the outer radius.
  return shapes::Grid(32, 1, [=](Vec2 at) {
    const float angle = 2 * kPi * at.x;
    return Vertex{Vec3(std::cos(angle), std::sin(angle), 0) * Lerp(inner, outer, at.y), {0, 0, -1}};
  });
}

/// A white disc with a figure on it, in the xy plane.
Mesh Badge(float radius, const shapes::Outline& figure, Color color) {
  // The figure is drawn for a radius of 1 and scaled first, so the gap of 0.01 that keeps it in
  // front of the disc is the same for any badge.
  return Disc(radius).Add(shapes::Polygon(figure).Scale(Vec3(radius)).Move({0, 0, -0.01f}).Paint(color));
}

shapes::Outline Bolt() {
  return {{0.2f, 0.82f}, {-0.5f, -0.12f}, {-0.06f, -0.12f}, {-0.2f, -0.82f}, {0.5f, 0.16f}, {0.06f, 0.16f}};
}

shapes::Outline Star() {
  shapes::Outline star;
  for (int corner = 0; corner < 10; ++corner) {
    // Ten corners at steps of 36 degrees, alternating between tip and notch; the first points
    // straight up.
    const float angle = kPi * static_cast<float>(corner) / 5;
    star.push_back(Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 == 0 ? 0.85f : 0.38f));
  }
  return star;
}

/// A block of bricks that fills the box of that size around `centre`, with a badge on its front.
Node& AddBlock(Node& parent, Vec3 size, Vec3 centre, glm::ivec3 bricks, Color color, Mesh badge) {
  Node& block = parent.AddChild("Block");
  const Vec3 brickSize = size / Vec3(bricks);
  Mesh whole = badge.Move(centre - Vec3(0, 0, size.z / 2 + 0.01f));
  for (int i = 0; i < bricks.x * bricks.y * bricks.z; ++i) {
    // Counts along x, then y, then z. With 3 by 3 by 2 bricks, i = 10 gives the cell (1, 0, 1).
    const glm::ivec3 cell(i % bricks.x, i / bricks.x % bricks.y, i / (bricks.x * bricks.y));
    Mesh brick = shapes::Extrude(shapes::RoundedRectangle(Vec2(brickSize), 0.03f, 1), brickSize.z, 0.02f);
    brick.Paint((cell.x + cell.y + cell.z) % 2 == 0 ? color : Lerp(color, kWhite, 0.22f));
    Node& piece = block.AddChild("Piece");
    piece.Hide();
    // Half a cell is added to reach the brick's middle. With four bricks across, the first lies at
    // 0.125 - 0.5 = -0.375 of the width from the centre.
    piece.localPosition = centre + (Vec3(cell) + 0.5f) * brickSize - size / 2.f;
    piece.Add<MeshRenderer>(brick);
    // Slightly smaller than the brick, so neighbouring pieces do not touch at the start.
    piece.Add<BoxCollider>(brickSize * 0.9f);
    // Ends at 5% of the size, not at zero.
    piece.Add<Animator>().State("Crumble", kCrumbleTime,
                                [&piece](float t) { piece.localScale = Vec3(1 - 0.95f * Ease::InCubic(t)); });
    // The intact block is a single mesh in the block's own space, so the brick is moved to its
    // place here. This must follow the piece's renderer, which needs the brick centred on the
    // piece.
    whole.Add(brick.Move(piece.localPosition));
  }
  block.AddChild("Panel").Add<MeshRenderer>(std::move(whole), Material{.gloss = 0.5f});
  return block;
}

/// An arrow on the table that swings out past the shield's right side and back in behind it.
Mesh BendArrow() {
  // Starts at (0.12, -0.42), is furthest out at x = 0.3 two thirds of the way along, and ends at
  // about (0.25, 0.3).
  const auto path = [](float t) { return Vec2(0.12f + 0.18f * std::sin(0.75f * kPi * t), Lerp(-0.42f, 0.3f, t)); };
  const auto across = [&](float t) {
    // The direction is estimated from a small step along the path; a quarter turn of it points to
    // the right.
    const Vec2 along = glm::normalize(path(t + 0.01f) - path(t));
    return Vec2(along.y, -along.x);
  };
  Mesh arrow = shapes::Grid(12, 1, [&](Vec2 at) {
    // The strip is 0.055 wide, centred on the path, and fades in over its first half.
    return Vertex{Vec3(path(at.x) + across(at.x) * (at.y - 0.5f) * 0.055f, 0),
                  {0, 0, -1},
                  {},
                  kGold.WithAlpha(Clamp01(2 * at.x))};
  });
  // Turning `side` back by a quarter gives the direction of travel, so the head is 0.16 wide and
  // 0.16 long.
  const Vec2 side = across(1) * 0.08f;
  return arrow.Add(
      shapes::Polygon({path(1) - side, path(1) + side, path(1) + Vec2(-side.y, side.x) * 2.f}).Paint(kGold));
}

}  // namespace

Node& AddBreakBlock(Node& parent) {
  // Raised by half its height, so that the node's origin is at the foot; the spin block below is
  // centred on its origin instead.
  return AddBlock(parent, kBreakBlockSize, {0, kBreakBlockSize.y / 2, 0}, {4, 3, 1}, kOrange,
                  Badge(0.34f, Bolt(), kRed));
}

Node& AddSpinBlock(Node& parent) {
  return AddBlock(parent, Vec3(1), {}, {3, 3, 2}, kPink, Badge(0.36f, Star(), kPink));
}

Node& AddShield(Node& parent) {
  constexpr float kPost = 0.018f;
  Node& shield = parent.AddChild("Shield");
  const Vec3 size = kShieldSize;
  Mesh frame;
  // `side` gives both sign and half: less the post's own thickness, the outer edges land exactly
  // on the shield's size, with the lower bar resting on y = 0.
  for (const float side : {-0.5f, 0.5f}) {
    frame.Add(shapes::Box({kPost, size.y, size.z}).Move({side * (size.x - kPost), size.y / 2, 0}));
    frame.Add(shapes::Box({size.x, kPost, size.z}).Move({0, size.y / 2 + side * (size.y - kPost), 0}));
  }
  shield.Add<MeshRenderer>(frame.Paint(kMist), Material{.lit = false});
  const Mesh glass = shapes::Quad(Vec2(size)).Move({0, size.y / 2, 0}).Paint([](const Vertex& corner) {
    // The lower corners lie at y = 0 and the upper ones above it, so the glass darkens towards the
    // table.
    return kNight.WithAlpha(corner.position.y > 0 ? 0.55f : 0.95f);
  });
  shield.AddChild("Glass").Add<MeshRenderer>(glass, Material{.lit = false, .blend = Blend::Transparent});
  shield.AddChild("Arrows").Add<MeshRenderer>(Flat(BendArrow().Add(BendArrow().Scale({-1, 1, 1}))), kMark);
  return shield;
}

Node& AddZone(Node& parent) {
  constexpr float kBorder = 0.055f;
  Node& zone = parent.AddChild("Zone");
  // The mark measures 1 by 1, so the node's scale is the zone's size.
  Mesh mark = shapes::Quad(Vec2(1)).Paint(kOrange.WithAlpha(0.88f));
  for (const float turn : {0.f, 90.f, 180.f, 270.f}) {
    mark.Add(shapes::Quad({1, kBorder}).Move({0, (1 - kBorder) / 2, 0}).Turn({0, 0, turn}).Paint(kGold));
  }
  mark.Add(Ring(0.24f, 0.31f)).Add(Disc(0.11f));
  zone.AddChild("Panel").Add<MeshRenderer>(Flat(mark), kMark);
  return zone;
}

void AddHitFlash(Node& parent, Vec3 position, Color color) {
  constexpr float kSeconds = 0.6f;
  const WakeLater whole;
  Node& flash = parent.AddChild("HitFlash");
  flash.SetPosition(position);
  flash.Add<Particles>(ParticleStyle{.burst = 36,
                                     .lifetime = kSeconds,
                                     .speed = 2,
                                     .spread = 80,
                                     .gravity = 3,
                                     .size = 0.11f,
                                     .overLife = {kWhite, color, color}});
  Node& ring = flash.AddChild("Ring");
  // The renderer sits on the same node as the animator below, so its material can be held by
  // reference.
  Material& light = ring.Add<MeshRenderer>(Flat(Ring(0.8f, 1)), kMark).material;
  ring.Add<Animator>().State("Spread", kSeconds, [&ring, &light, color](float t) {
    const float radius = Eased(0.05f, 0.5f, t, Ease::OutCubic);
    // The radius grows from 0.05 to 0.5. Height keeps scale 1, so the ring's small lift above its
    // node is unchanged.
    ring.localScale = {radius, 1, radius};
    light.color = Lerp(kWhite, color, t).WithAlpha(1 - t);
  });
  // The same time governs the particles, the ring and the removal, so the node goes just as both
  // have faded.
  flash.Destroy(kSeconds);
}
