/*
 * Turns touches into presses, drags and clicks on controls. Dispatch keeps a Gesture for each
 * finger that came down on something: Begin finds the control under it, Move may hand the finger
 * to a control that claims the drag, and End releases and may click. A gesture changes its holder
 * only through Take and LetGo, which keep `held` in step with it.
 */
#include "engine/ui/gestures.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/survey.h"
#include "engine/ui/text_field.h"

namespace {

/// A finger that travels less than this is still a tap.
constexpr float kDragThreshold = 8;

Node* TopHit(Vec2 point) {
  const std::vector<Node*> hits = Survey().HitsAt(point);
  return hits.empty() ? nullptr : hits.front();
}

/// The nearest control on or above the node that `accepts`.
template <class Predicate>
Control* Nearest(const Node* node, Predicate accepts) {
  for (; node; node = node->Parent()) {
    Control* control = FindWidget<Control>(*node);
    if (control && accepts(*control)) return control;
  }
  return nullptr;
}

Vec2 Local(const Control& control, Vec2 point) { return control.GetNode().ToLocal(Vec3(point, 0)); }

}  // namespace

Control* Gestures::ControlFor(const Node* hit) {
  // A control that catches touches wins over a nearer one, such as a button inside it. If the
  // chosen control is unusable the answer is none, not the next one above.
  Control* control = Nearest(hit, [](const Control& candidate) { return candidate.CatchesTouches(); });
  if (!control) control = Nearest(hit, [](const Control&) { return true; });
  return control && control->IsUsable() ? control : nullptr;
}

void Gestures::Dispatch() {
  for (const Touch& touch : Input::Touches()) {
    const Vec2 point = Screen::ToCanvas(touch.position);
    const auto gesture = std::ranges::find(gestures, touch.fingerId, &Gesture::finger);
    if (touch.phase == Touch::Phase::Began) Begin(touch.fingerId, point);
    // Begin may grow the vector and so invalidate the iterator; a touch that has just begun goes
    // no further here.
    if (touch.phase == Touch::Phase::Began || gesture == gestures.end()) continue;

    if (touch.phase == Touch::Phase::Cancelled || (gesture->holder && !gesture->holder->IsUsable())) LetGo(*gesture);
    if (touch.phase == Touch::Phase::Moved || touch.phase == Touch::Phase::Ended) Move(*gesture, point);
    if (touch.phase == Touch::Phase::Ended) End(*gesture);
    if (!touch.IsDown()) gestures.erase(gesture);
  }
  if (Input::Wheel() != 0) TurnWheel(Screen::ToCanvas(Input::WheelPosition()), Input::Wheel());
}

void Gestures::Begin(int finger, Vec2 point) {
  Node* hit = TopHit(point);
  Control* control = ControlFor(hit);
  // Comes before the return, so that a touch on nothing also takes the focus away.
  if (TextField* field = TextField::Focused(); field && field != control) field->Blur();
  if (!hit) return;
  Gesture& gesture = gestures.emplace_back(finger, point, hit);
  if (control && !control->held) Take(gesture, *control, point);
}

void Gestures::Move(Gesture& gesture, Vec2 point) {
  if (!gesture.dragging && glm::distance(point, gesture.start) > kDragThreshold) {
    Control* claimant = Nearest(gesture.origin.Get(), [&](const Control& control) {
      const bool isFree = !control.held || &control == gesture.holder.Get();
      return isFree && control.IsUsable() && control.ClaimsDrag(Local(control, point) - Local(control, gesture.start));
    });
    gesture.dragging = claimant != nullptr;
    // Pressed at the starting point; the OnDrag below then brings it to where the finger is now.
    if (claimant && claimant != gesture.holder.Get()) Take(gesture, *claimant, gesture.start);
  }
  if (Control* holder = gesture.holder.Get()) {
    // Once dragging, the holder stays pressed wherever the finger goes.
    holder->pressed = gesture.dragging || ControlFor(TopHit(point)) == holder;
    holder->OnDrag(Local(*holder, point));
  }
}

void Gestures::End(Gesture& gesture) {
  Control* holder = gesture.holder.Get();
  // Read before LetGo, which clears `pressed`.
  const bool clicked = holder && holder->pressed && !gesture.dragging;
  LetGo(gesture);
  if (clicked) Guarded([&] { holder->OnClick(); });
}

void Gestures::Take(Gesture& gesture, Control& control, Vec2 point) {
  LetGo(gesture);
  gesture.holder = control;
  control.held = control.pressed = true;
  control.OnPress(Local(control, point));
}

void Gestures::LetGo(Gesture& gesture) {
  // The holder is cleared first, so OnRelease runs at most once for each Take.
  Control* holder = std::exchange(gesture.holder, nullptr).Get();
  if (!holder) return;
  holder->held = holder->pressed = false;
  holder->OnRelease();
}

void Gestures::TurnWheel(Vec2 point, float notches) {
  // The search does the work: it climbs until a usable control reports that it used the wheel.
  Nearest(TopHit(point), [&](Control& control) { return control.IsUsable() && control.OnWheel(notches); });
}
