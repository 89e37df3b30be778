#pragma once

#include "engine/core/color.h"

class Node;

// Decorations for a win or a prize. They take no touches, and begin again each time that they are shown.

/// Paper that is shot from both lower corners of the picture and then keeps drifting down over all of it.
Node& AddConfetti(Node& parent);

/// Slowly turning beams around a glow.
Node& AddRays(Node& parent, float diameter, Color color);

/// Sparks that rush into a swelling light, which ends in a white flash after `seconds`.
Node& AddBuildUp(Node& parent, float seconds, Color color);
