#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

class Control;
class Node;

/// The interface as a whole. Screen points are pixels from the bottom left.
namespace Ui {

/// Arranges what is visible and hands this frame's touches and wheel to the controls.
void Dispatch();

/// Draw the canvases behind the cameras, and those in front, over the bound framebuffer's viewport.
void DrawBackdrops();
void DrawOverlays();

/// Arranges a node and everything shown under it now, for code that cannot wait for the next frame.
void LayOut(Node& node);

/// Every node that takes a touch at the point, the topmost first.
std::vector<Node*> HitsAt(Vec2 screenPoint);
bool IsOver(Vec2 screenPoint);
/// The usable control that a touch at the point would press, if any.
Control* ControlAt(Vec2 screenPoint);

/// The nodes that are shown and neither faded out nor wholly clipped away, in drawing order.
std::vector<Node*> VisibleNodes();
std::vector<std::string> VisibleTexts();

}  // namespace Ui
