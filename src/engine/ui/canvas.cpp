/*
 * Keeps a list of the enabled canvases and sorts it when asked.
 */
#include "engine/ui/canvas.h"

#include "engine/device/screen.h"

namespace {

std::vector<Canvas*> runningCanvases;

}  // namespace

std::vector<Canvas*> Canvas::All() {
  // Sorts the shared list itself; canvases of equal order go by creation, which settles ties.
  std::ranges::sort(runningCanvases, {},
                    [](const Canvas* canvas) { return std::pair(canvas->sortOrder, canvas->CreationOrder()); });
  return runningCanvases;
}

void Canvas::OnAttach() { GetNode().size = {Screen::kCanvasWidth, Screen::kCanvasHeight}; }

void Canvas::OnEnable() { runningCanvases.push_back(this); }

void Canvas::OnDisable() { std::erase(runningCanvases, this); }
