/*
 * Chooses the touch that steers each racket and tells when the interface claims it, from the
 * current touches and the camera's viewport.
 */
#include "match/racket/steering.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace {

bool IsSplit(const Camera& camera) { return camera.viewport.height < 1; }

}  // namespace

bool FirstTouchIsOnInterface() { return !Input::Touches().empty() && Ui::IsOver(Input::Touches().front().position); }

const Touch* SteeringTouch(const Camera& camera, bool isPlayer1) {
  // With the whole screen to itself, a swipe may run off the edge.
  const bool isSplit = IsSplit(camera);
  const Touch* first = nullptr;
  for (const Touch& touch : Input::Touches()) {
    if (!touch.IsDown() || (isSplit && !camera.Owns(touch.position))) continue;
    // With touches at heights 900 and 300, player 1 gets the one at 300 and player 2 the other. At
    // equal heights the two still get different touches.
    if (first) return (first->position.y > touch.position.y) == isPlayer1 ? &touch : first;
    first = &touch;
  }
  return first;
}

bool IsHeldByInterface(const Camera& camera, const Touch* steering) {
  return IsSplit(camera) ? steering && Ui::IsOver(steering->position) : FirstTouchIsOnInterface();
}
