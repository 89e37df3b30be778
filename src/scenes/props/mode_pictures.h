#pragma once

#include "engine/render/texture.h"

// The square pictures that stand for a table or a drill in the menus.

/// 0 is the plain table, 1 to 7 are the gimmick tables.
const Texture& GimmickPicture(int gimmickNumber);

/// The drills 0 to 3.
const Texture& DrillPicture(int drillNumber);
