#pragma once

#include "engine/core/math.h"

class Node;

/// Gives an interface node that size and makes it show, live, what stands on the set that is returned.
/// The set needs a camera.
Node& AddFramedSet(Node& frame, Vec2 size);
