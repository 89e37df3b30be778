#pragma once

#include "engine/render/bitmap.h"

struct SDL_Surface;

/// Turns a surface with straight alpha into a bitmap and frees it. A null surface throws SDL's last error.
Bitmap TakeSurface(SDL_Surface* surface, std::string_view what);
