/*
 * Moves one finger by queueing touch events, so that the racket goes where it is wanted. Spots on
 * the table are projected through the match camera to the screen; `point` and `isDown` hold the
 * finger's last state and decide between a first touch and a move. Reach limits the speed of a
 * finger that is down, while Press jumps straight to a canvas point.
 */
#include "drive/autoplay/hand.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "match/camera/camera_move.h"
#include "match/racket/player_racket.h"
#include "scenes/match/court_values.h"

namespace {

/// In canvas units a frame.
constexpr float kFlickSpeed = 90;

}  // namespace

Vec2 Hand::Spot() const {
  const Vec3 position = racket->Mirrored(racket->Position());
  return {position.x, position.z};
}

Vec2 Hand::ScreenPoint(Vec2 spot) const {
  const Camera& camera = *racket->mainCamea->mainCamera;
  const Vec2 wanted = camera.WorldToScreenPoint(racket->Mirrored({spot.x, CourtValues::kTouchHeight, spot.y}));
  const Rect view = camera.PixelRect();
  return glm::clamp(wanted, view.Min() + 1.f, view.Max() - 1.f);
}

void Hand::Reach(Vec2 spot, float speed) {
  Vec2 target = ScreenPoint(spot);
  const float distance = glm::distance(point, target);
  if (isDown && distance > 0) target = Lerp(point, target, speed * Screen::PixelsPerUnit() / distance);

  // It keeps off the buttons and the banner by sliding along them.
  if (Ui::IsOver(target) && isDown) target.y = point.y;
  // The finger stays where it was and no event is sent, whether or not it is down.
  if (Ui::IsOver(target)) return;
  point = target;
  Send(std::exchange(isDown, true) ? InputEvent::Kind::Move : InputEvent::Kind::Down);
}

// Steps from the racket's present spot, not from the finger's last point, so a racket that lags
// does not make the lead grow.
void Hand::Swipe(Vec2 step) { Reach(Spot() + step, kFlickSpeed); }

void Hand::Press(Vec2 canvasPoint) {
  const Vec2 target = Screen::FromCanvas(canvasPoint);
  if (Ui::IsOver(target)) return;
  point = target;
  Send(std::exchange(isDown, true) ? InputEvent::Kind::Move : InputEvent::Kind::Down);
}

void Hand::Lift() {
  if (std::exchange(isDown, false)) Send(InputEvent::Kind::Up);
}

void Hand::Send(InputEvent::Kind kind) const {
  InputEvent event{};
  event.kind = kind;
  event.finger = finger;
  event.position = point;
  Input::Queue(event);
}
