#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

class Node;

// What stands on the table in the drills. A block has the child "Panel", which is all that shows of it, and beside that
// its hidden pieces, each with a collider.

/// The size of the break drill's wall, which stands on its node.
inline constexpr Vec3 kBreakBlockSize{1.3f, 1, 0.4f};
Node& AddBreakBlock(Node& parent);

/// The spin drill's block: a cube of one unit around its node.
Node& AddSpinBlock(Node& parent);

/// The pane that guards it, which stands on its node, with arrows that lead round it.
inline constexpr Vec3 kShieldSize{0.22f, 0.36f, 0.02f};
Node& AddShield(Node& parent);

/// A glowing square of one unit that lies on the table.
Node& AddZone(Node& parent);

/// Sparks and a ring of light that spread from a point, and then remove themselves.
void AddHitFlash(Node& parent, Vec3 position, Color color);
