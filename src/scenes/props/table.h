#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "scenes/props/net.h"

class MeshRenderer;

/// The playing surface seen from above: x across it, and the rectangle's y along the world's z.
inline constexpr Rect kTableTop{-1.525f / 2, -2.74f / 2, 1.525f, 2.74f};
inline constexpr float kTableHeight = 0.78f;
inline constexpr float kTableThickness = 0.06f;
/// Shadows on the floor have a layer to themselves, so that pictures without a floor can leave them out.
inline constexpr int kFloorShadowLayer = 31;

/// The colours of a top.
struct TableLook {
  Color inLight;
  Color inShade;
  Color rim;
};

/// A slab's texture in that look. Keep the handle.
Texture PaintTable(const TableLook& look);
/// The place in such a texture of a point of the top.
Vec2 TableTopUv(Vec3 position);

/// The looks of the top, for a slab's `material.texture`: the first league's and the second's.
const std::vector<Texture>& TableTextures();

/// Adds a piece of the top, with the lines that cross it, a collider and the tag "Table". The node stands in the middle
/// of its surface. Slabs of one look share a draw call, however many there are.
Node& AddSlab(Node& parent, const Rect& area, const Texture& look = TableTextures().front());
/// Makes the node a piece of the top for the ball, `size` large, without showing anything.
void AddTableCollider(Node& node, Vec2 size);

/// Adds the undercarriage for that part of the top, and the soft shadow that it throws on the floor.
Node& AddLegs(Node& parent, const Rect& area);

/// The parts of the plain table.
struct Table {
  Node& root;
  MeshRenderer& board;
  Net net;
};

Table AddTable(Node& parent);
