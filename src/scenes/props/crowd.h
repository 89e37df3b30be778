#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

/// The metres of stand, along the rows and up the slope, that one tile of the crowd covers.
inline constexpr Vec2 kCrowdSize{6.4f, 2.886f};

/// Rows of spectators in the half dark, tiling both ways.
const Texture& CrowdTexture();
