#pragma once

#include "engine/render/bitmap.h"

/// Draws the whole picture: the cameras in their order and then the interface, on the stage between black bars.
namespace Renderer {

/// Draws into the window, or into an unseen one if none is open.
void Draw();
/// Waits until what was drawn is really there.
void Finish();
/// Draws and returns the whole window.
Bitmap Capture();
/// How many draw calls the last picture took.
int DrawCalls();

}  // namespace Renderer
