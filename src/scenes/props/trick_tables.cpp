/*
 * Assembles the tables with working parts from slabs, legs, nets and trim, and returns references
 * to the nodes that the game works with. Mirrored pieces take a `side`, `end` or `corner` of -1 or
 * 1, so that one recipe serves both halves of a table. Parts that have to travel together hang
 * under one node. Looks made here are function-local statics, so pieces of a kind share one
 * texture handle and later tables reuse it.
 */
#include "scenes/props/trick_tables.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/node.h"
#include "scenes/kit/theme.h"
#include "scenes/props/table.h"
#include "scenes/props/table_trim.h"

using namespace Theme;

namespace {

constexpr Vec2 kHalf{kTableTop.width / 2, kTableTop.height / 2};
constexpr Color kFrame = Color::Hex(0x2b3654);

constexpr float kBankWidth = 0.34f, kBankDegrees = 10;

constexpr float kDomeRadius = 0.085f, kDomeBounce = 0.9f;
constexpr Vec2 kDomePlace{0.4f, 0.3f};
constexpr Vec3 kCushionSize{0.04f, 0.15f, 0.85f};
constexpr float kCushionBounce = 0.8f;

constexpr float kRollingWidth = 1.1f;
/// Between the rolling halves, too narrow for the ball.
constexpr float kRollingGap = 0.02f;

/// A slab whose legs go where it goes.
Node& AddStandingSlab(Node& table, const Rect& area, const Texture& look) {
  // The legs are built in the table's frame, at floor level, and must keep their place there as
  // they change parent, since the slab's origin is 0.78 up.
  Node& slab = AddSlab(table, area, look);
  AddLegs(table, area).SetParent(slab, true);
  return slab;
}

Node& AddSlidingHalf(Node& table, float side) {
  static const Texture look = PaintTable({Color::Hex(0x18b0c4), Color::Hex(0x0a6f92), Color::Hex(0x0a4560)});
  Node& half = AddStandingSlab(table, Rect::Around({side * kHalf.x / 2, 0}, {kHalf.x, kTableTop.height}), look);
  // The band runs along the split, flush with the half's inner edge, and the arrowheads point
  // outwards.
  Mesh markings = WarningBand(kTableTop.height).Move({-side * (kHalf.x - kBandWidth) / 2, 0, 0});
  AddTrim(half, markings.Add(ChevronRow(4, kHalf.y / 2, 0.22f, side, Color::Hex(0x7fe0ea))));
  return half;
}

Node& AddBank(Node& table, float side) {
  static const Texture look = PaintTable({Color::Hex(0x2fc48a), Color::Hex(0x16906c), Color::Hex(0x0c5a48)});
  // A hair longer than the table, whose end would flicker through its own.
  const Rect area = Rect::Around({side * (kHalf.x - kBankWidth / 2), 0}, {kBankWidth, kTableTop.height + 0.004f});
  Node& bank = AddSlab(table, area, look);
  // Raises the middle by as much as the tilt lowers the inner edge: 0.17 times the sine of 10
  // degrees, about 0.03. The inner edge thus stays level with the table, and the outer one ends up
  // about 0.06 higher.
  bank.localPosition.y += kBankWidth / 2 * std::sin(kBankDegrees * kDegToRad);
  bank.SetLocalEuler({0, 0, side * kBankDegrees});
  Mesh markings = Patch(Rect::Around({-side * (kBankWidth / 2 - 0.012f), 0}, {0.016f, area.height}), kGold);
  AddTrim(bank, markings.Add(ChevronRow(8, kHalf.y / 4, 0.17f, -side, Color::Hex(0xb4f5d2))));
  return bank;
}

Node& AddDome(Node& table, Vec2 place) {
  Mesh mesh = shapes::Sphere(kDomeRadius, 20).Paint([](const Vertex& v) { return v.normal.y > 0.9f ? kMist : kPink; });
  // Cuts away the half that the table hides. The ring is added after this, or its lower part would
  // go too. The collider stays a full sphere around a centre at table height.
  mesh.Remove([](const Vertex& v) { return v.position.y <= 0.001f; });
  mesh.Add(shapes::Cylinder(kDomeRadius + 0.016f, 0.012f, 20).Move({0, 0.004f, 0}).Paint(kGold));
  Node& dome = table.AddChild("Dome");
  dome.localPosition = {place.x, kTableHeight, place.y};
  dome.Add<MeshRenderer>(std::move(mesh), Material{.gloss = 0.9f});
  dome.Add<SphereCollider>(kDomeRadius).bounce = kDomeBounce;
  return dome;
}

Node& AddCushion(Node& table, Vec2 corner) {
  // The cushion stands beside the top, not on it. Its centre is 0.7825 out and 0.945 along, so its
  // inner face meets the table's edge at 0.7625 and it covers the length from 0.52 to the table's
  // end.
  const Vec2 place = corner * (kHalf + Vec2(kCushionSize.x, -kCushionSize.z) / 2.f);
  Mesh mesh = shapes::RoundedBox(kCushionSize, 0.015f).Paint(kPink);
  mesh.Add(shapes::Box({kCushionSize.x + 0.004f, 0.024f, kCushionSize.z - 0.06f}).Move({0, 0.02f, 0}).Paint(kMist));
  mesh.Add(shapes::Box({kCushionSize.x, kTableThickness, kCushionSize.z - 0.06f})
               .Move({0, -(kCushionSize.y + kTableThickness) / 2 + 0.005f, 0})
               .Paint(kFrame));
  Node& cushion = table.AddChild("Cushion");
  cushion.localPosition = {place.x, kTableHeight + kCushionSize.y / 2, place.y};
  cushion.Add<MeshRenderer>(std::move(mesh), Material{.gloss = 0.6f});
  cushion.Add<BoxCollider>(kCushionSize).bounce = kCushionBounce;
  return cushion;
}

Node& AddRollingHalf(Node& table, float end) {
  static const Texture look = PaintTable({Color::Hex(0x22a878), Color::Hex(0x0c6e56), Color::Hex(0x094338)});
  const Vec2 size(kRollingWidth, kHalf.y - kRollingGap / 2);
  Node& half = AddStandingSlab(table, Rect::Around({0, end * (kHalf.y - size.y / 2)}, size), look);
  // At 1.1 wide, the half loses the table's side lines, which lie beyond 0.74 from the middle, so
  // it gets a border of its own.
  Mesh markings = Border(size, 0.02f, kMist);
  for (const float side : {-1.f, 1.f}) {
    for (const float x : {0.22f, 0.36f}) {
      markings.Add(ChevronRow(1, 0, 0.2f, side, Color::Hex(0x86e6b8)).Move({side * x, 0, 0}));
    }
  }
  AddTrim(half, std::move(markings));
  return half;
}

/// The rails under the wheels of the rolling halves, and the pillars that hold the net.
Mesh Track() {
  Mesh track;
  for (const float side : {-1.f, 1.f}) {
    // These are the places of the trestles: a half is 1.36 long with its middle at 0.69, and
    // `AddLegs` sets its trestles 0.48 to either side, at 0.21 and 1.17. A change there has to be
    // made here too.
    for (const float z : {0.21f, kHalf.y - 0.2f}) {
      track.Add(shapes::Box({kNetLength, 0.012f, 0.07f}).Move({0, 0.006f, side * z}).Paint(kSilver.Shaded(0.6f)));
    }
    const float x = side * kNetLength / 2;
    track.Add(shapes::Box({0.04f, kTableHeight, 0.04f}).Move({x, kTableHeight / 2, 0}).Paint(kFrame));
    track.Add(shapes::Box({0.08f, 0.03f, 0.5f}).Move({x, 0.015f, 0}).Paint(kFrame));
  }
  return track;
}

/// The bars round the tiles, below the top so that the ball never meets them.
Mesh TileFrame() {
  // The bars fill the heights from 0.68 to 0.72, right under the tiles. The cross bars lie 1.17
  // from the middle, over the trestles of the full table.
  constexpr float kBar = 0.04f, kLevel = kTableHeight - kTableThickness - kBar / 2;
  Mesh frame;
  for (const float side : {-1.f, 1.f}) {
    frame.Add(shapes::Box({kBar, kBar, kTableTop.height}).Move({side * (kHalf.x - kBar / 2), kLevel, 0}));
    frame.Add(shapes::Box({kTableTop.width, kBar, kBar}).Move({0, kLevel, side * (kHalf.y - 0.2f)}));
  }
  return frame.Paint(kFrame);
}

}  // namespace

SplitTable AddSplitTable(Node& parent) {
  Node& root = parent.AddChild("SlideTable");
  return {root, AddSlidingHalf(root, -1), AddSlidingHalf(root, 1), AddNet(root)};
}

BankedTable AddBankedTable(Node& parent) {
  // The plain table stays whole under the banks, and its uncovered middle is the flat lane.
  Node& root = AddTable(parent).root;
  root.name = "SlopeTable";
  return {root, {&AddBank(root, -1), &AddBank(root, 1)}};
}

PinballTable AddPinballTable(Node& parent) {
  static const Texture look = PaintTable({Color::Hex(0x7a52e0), Color::Hex(0x452a9c), Color::Hex(0x2a1a66)});
  const Table table = AddTable(parent);
  table.root.name = "HitTable";
  table.board.material.texture = look;

  constexpr Color kSweep = Color::Hex(0x9c7df0);
  constexpr float kSwing = PinballTable::kSwing;
  // One sector for each half of the net, 18 degrees to either side of its line at rest.
  AddTrim(table.board.GetNode(),
          Arc(0.06f, 0.72f, kSweep, -kSwing, kSwing).Add(Arc(0.06f, 0.72f, kSweep, 180 - kSwing, 180 + kSwing)));
  table.net.root.Add<MeshRenderer>(shapes::Cylinder(0.06f, 0.024f).Paint(kGold));

  PinballTable pinball{table.root, table.net.root, {}};
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    pinball.obstacles.push_back(&AddDome(table.root, corner * kDomePlace));
    pinball.obstacles.push_back(&AddCushion(table.root, corner));
  }
  return pinball;
}

// Changes x alone, so the halves keep their height and their distance from the net. The value is
// not held to `kTravel` here; that is up to the caller.
void RollingTable::RollTo(float x) const {
  near.localPosition.x = x;
  far.localPosition.x = -x;
}

RollingTable AddRollingTable(Node& parent) {
  Node& root = parent.AddChild("MoveTable");
  root.Add<MeshRenderer>(Track());
  AddNet(root);
  return {root, AddRollingHalf(root, -1), AddRollingHalf(root, 1)};
}

TiledTable AddTiledTable(Node& parent) {
  TiledTable table{parent.AddChild("FallOutTable"), {}};
  const Vec2 size = kTableTop.Size() / Vec2(TiledTable::kColumns, TiledTable::kRows);
  for (int row = 0; row < TiledTable::kRows; ++row) {
    for (int column = 0; column < TiledTable::kColumns; ++column) {
      // A tile's index in `tiles` is 5 * row + column, and it measures 0.305 by 0.3425. `AddSlab`
      // is given its place on the table, so each tile shows its own part of the picture and of the
      // lines.
      const Vec2 corner = kTableTop.Min() + size * Vec2(column, row);
      Node& tile = AddSlab(table.root, {corner.x, corner.y, size.x, size.y});
      if ((row + column) % 2 != 0) tile.Get<MeshRenderer>().material.color = Color::Grey(0.8f);
      AddTrim(tile, Border(size, 0.004f, kSky));
      table.tiles.push_back(&tile);
    }
  }
  table.root.Add<MeshRenderer>(TileFrame());
  AddLegs(table.root, kTableTop);
  AddNet(table.root);
  return table;
}
