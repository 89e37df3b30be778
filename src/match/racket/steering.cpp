#include "match/racket/steering.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

bool FirstTouchIsOnInterface() { return !Input::Touches().empty() && Ui::IsOver(Input::Touches().front().position); }

const Touch* SteeringTouch(const Camera& camera, bool isPlayer1) {
  // With the whole screen to itself, a swipe may run off the edge.
  const bool isSplit = camera.viewport.height < 1;
  const Touch* first = nullptr;
  for (const Touch& touch : Input::Touches()) {
    if (!touch.IsDown() || (isSplit && !camera.Owns(touch.position))) continue;
    if (first) return (first->position.y > touch.position.y) == isPlayer1 ? &touch : first;
    first = &touch;
  }
  return first;
}
