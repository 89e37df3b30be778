#pragma once

#include "engine/render/mesh.h"

class Node;

// Markings for the gimmick tables. Each is flat, and lies in the xz plane around the origin.

inline constexpr float kBandWidth = 0.045f;

/// A rectangle, its y along z.
Mesh Patch(const Rect& area, Color color);
/// Lines along the inside of a rectangle of that size.
Mesh Border(Vec2 size, float lineWidth, Color color);
/// A gold and black band along z, which warns of an edge.
Mesh WarningBand(float length);
/// An arrowhead that points to +x.
Mesh Chevron(float size, Color color);
/// A row of arrowheads along z that point to one `side`: -1 or 1.
Mesh ChevronRow(int count, float pitch, float size, float side, Color color);
/// A part of a ring, between two angles in degrees from +x.
Mesh Arc(float innerRadius, float outerRadius, Color color, float from = 0, float to = 360);

/// Lays markings on a slab, over its lines and under the ball's shadow.
void AddTrim(Node& slab, Mesh markings);
