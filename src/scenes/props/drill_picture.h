#pragma once

#include "engine/render/texture.h"

/// The table set up for a drill (0 break, 1 snipe, 2 spin, 3 rally), about `side` canvas units square.
const Texture& DrillPicture(int drill, float side = 96);
