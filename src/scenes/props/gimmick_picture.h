#pragma once

#include "engine/render/texture.h"

/// A picture for the menus of the table with that gimmick number, caught doing its trick; 0 is the plain table.
const Texture& GimmickPicture(int gimmickNumber);
