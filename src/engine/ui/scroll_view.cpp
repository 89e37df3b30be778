#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace {

// Speeds are in units a frame.
constexpr float kCoastingFriction = 0.955f;
constexpr float kFrictionPastAnEnd = 0.55f;
constexpr float kStoppingSpeed = 0.05f;
/// A view that moves faster than this is stopped by a touch, which then presses nothing in it.
constexpr float kCatchingSpeed = 5;
/// Below this speed a view with rows stops coasting and glides to the nearest.
constexpr float kSettlingSpeed = 4;
/// The share of the remaining way that a glide covers in a frame.
constexpr float kGlideShare = 0.2f;
/// How far a finger can pull the content past an end.
constexpr float kLongestStretch = 140;
constexpr float kWheelStep = 70;
constexpr float kShortestThumb = 28;

}  // namespace

void ScrollView::OnAttach() {
  GetNode().Add<Clip>();
  content = GetNode().AddChild("Content");
}

// The offset grows as the content moves up, or left.
float ScrollView::Along(Vec2 vector) const { return axis == Axis::Vertical ? vector.y : -vector.x; }

float ScrollView::Offset() const { return Along(content->localPosition) + slack / 2; }

void ScrollView::SetOffset(float offset) { content->localPosition[IndexOf(axis)] = Along(Vec2(offset - slack / 2)); }

float ScrollView::Range() const { return std::max(slack, 0.f); }

float ScrollView::Overshoot(float offset) const { return bounded ? offset - std::clamp(offset, 0.f, Range()) : 0; }

float ScrollView::RestingPlace(float offset) const {
  offset -= Overshoot(offset);
  if (rowPitch <= 0) return offset;
  const float row = std::round(offset / rowPitch) * rowPitch;
  // The far end can be reached even when it does not lie on a row.
  return bounded && Range() - offset < std::abs(row - offset) ? Range() : row - Overshoot(row);
}

float ScrollView::Position() const {
  if (pendingPosition) return *pendingPosition;
  const float share = InverseLerp(0, Range(), Offset());
  return axis == Axis::Vertical ? 1 - share : share;
}

void ScrollView::SetPosition(float position) {
  StopMovement();
  // Applied again at the next arranging, when rows that are added meanwhile have their places.
  pendingPosition = std::isnan(position) ? 0 : Clamp01(position);
  SetOffset(Range() * (axis == Axis::Vertical ? 1 - *pendingPosition : *pendingPosition));
}

void ScrollView::GlideTo(float offset) {
  velocity = 0;
  glideTarget = offset;
  // A position asked for before, as by a scrollbar that has just been let go, would stop the glide when applied.
  pendingPosition.reset();
}

void ScrollView::StopMovement() {
  velocity = 0;
  glideTarget.reset();
}

bool ScrollView::IsMoving() const { return finger || velocity != 0 || glideTarget; }

void ScrollView::Arrange() {
  Control::Arrange();
  const int along = IndexOf(axis);
  content->size[1 - along] = GetNode().size[1 - along];
  FitToContent(*content);
  if (!bounded) return;

  const float offset = Offset();
  const float newSlack = content->size[along] - GetNode().size[along];
  if (std::exchange(slack, newSlack) != newSlack) SetOffset(offset - Overshoot(offset));
  if (pendingPosition) SetPosition(*pendingPosition);
  pendingPosition.reset();
}

void ScrollView::Update() {
  if (finger) {
    velocity = Lerp(velocity, std::exchange(dragged, 0), 0.5f);
  } else if (glideTarget) {
    Glide();
  } else if (velocity != 0) {
    Coast();
  }
}

void ScrollView::Coast() {
  SetOffset(Offset() + velocity);
  const bool pastAnEnd = Overshoot(Offset()) != 0;
  velocity *= pastAnEnd ? kFrictionPastAnEnd : kCoastingFriction;
  if (std::abs(velocity) > (pastAnEnd || rowPitch > 0 ? kSettlingSpeed : kStoppingSpeed)) return;
  GlideTo(RestingPlace(Offset() + velocity / kGlideShare));
}

void ScrollView::Glide() {
  const float target = *glideTarget - Overshoot(*glideTarget);
  const bool arrived = std::abs(target - Offset()) < 0.25f;
  SetOffset(arrived ? target : Lerp(Offset(), target, kGlideShare));
  if (arrived) glideTarget.reset();
}

bool ScrollView::ClaimsDrag(Vec2 travel) const {
  return std::abs(travel[IndexOf(axis)]) >= std::abs(travel[1 - IndexOf(axis)]) / 2;
}

bool ScrollView::CatchesTouches() const { return !finger && std::abs(velocity) > kCatchingSpeed; }

void ScrollView::OnPress(Vec2 point) {
  StopMovement();
  finger = Along(point);
  dragged = 0;
}

void ScrollView::OnDrag(Vec2 point) {
  const float travel = Along(point) - std::exchange(*finger, Along(point));
  // Past an end, the content follows the finger less and less.
  const float past = Overshoot(Offset() + travel);
  const float outward = past * travel > 0 ? std::copysign(std::min(std::abs(past), std::abs(travel)), travel) : 0;
  const float room = std::max(kLongestStretch - std::abs(Overshoot(Offset())), 0.f);
  const float stretch = std::copysign(room * (1 - std::exp(-std::abs(outward) / (2 * kLongestStretch))), outward);
  const float step = travel - outward + stretch;
  SetOffset(Offset() + step);
  dragged += step;
}

void ScrollView::OnRelease() {
  finger.reset();
  if (dragged != 0) velocity = Lerp(velocity, dragged, 0.5f);
  if (std::abs(velocity) < 1) Settle();
}

bool ScrollView::OnWheel(float notches) {
  if (finger) return true;
  if (bounded && Range() <= 0) return false;
  // Whole rows only, so that the fine notches of a touchpad add up instead of being rounded away.
  wheelOwed -= notches;
  const float steps = rowPitch > 0 ? std::trunc(wheelOwed) : wheelOwed;
  wheelOwed -= steps;
  GlideTo(RestingPlace(glideTarget.value_or(Offset()) + steps * (rowPitch > 0 ? rowPitch : kWheelStep)));
  return true;
}

void ScrollView::Settle() { GlideTo(RestingPlace(Offset())); }

float Scrollbar::Value() const { return view->Position(); }

void Scrollbar::SetValue(float value) { view->SetPosition(value); }

float Scrollbar::ThumbLength() const {
  const int along = IndexOf(view->axis);
  const float track = GetNode().size[along];
  const float shown = view->GetNode().size[along];
  return std::min(std::max(track * InverseLerp(0, shown + view->Range(), shown), kShortestThumb), track);
}

float Scrollbar::Travel() const { return GetNode().size[IndexOf(view->axis)] - ThumbLength(); }

void Scrollbar::Arrange() {
  Control::Arrange();
  if (!thumb || !view) return;
  thumb->SetActive(view->Range() > 0);
  thumb->size[IndexOf(view->axis)] = ThumbLength();
  thumb->localPosition[IndexOf(view->axis)] = Travel() * (Value() - 0.5f);
}

void Scrollbar::OnPress(Vec2 point) {
  const float fromThumb = point[IndexOf(view->axis)] - Travel() * (Value() - 0.5f);
  grip = std::abs(fromThumb) <= ThumbLength() / 2 ? fromThumb : 0;
  OnDrag(point);
}

void Scrollbar::OnDrag(Vec2 point) {
  SetValue(InverseLerp(-Travel() / 2, Travel() / 2, point[IndexOf(view->axis)] - grip));
}

void Scrollbar::OnRelease() { view->Settle(); }
