#pragma once

#include <functional>

#include "engine/render/texture.h"

class Node;

/// A square picture for the menus, about `side` canvas units large, of the table and whatever else `build` sets up,
/// seen from behind player 1's end on a clear background. Keep the handle: each call takes a new picture.
Texture PhotographTable(std::function<void(Node&)> build, float side = 96);

/// The plain table in one of the looks of `TableTextures`.
const Texture& TablePicture(int look = 0);
