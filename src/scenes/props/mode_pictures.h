#pragma once

#include "engine/render/texture.h"

// The square pictures that stand for a table or a drill in the menus.

/// The drills 0 to 3.
const Texture& DrillPicture(int drillNumber);
