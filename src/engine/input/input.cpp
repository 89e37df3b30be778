/*
 * Events collect in a queue until `BeginFrame` replays them, oldest first, into the state that the
 * getters then report for the whole frame. The first event that `Apply` turns down stays at the
 * front and holds back all behind it, so order survives across frames.
 */
#include "engine/input/input.h"

#include <deque>
#include <utility>

namespace {

using Kind = InputEvent::Kind;

std::deque<InputEvent> queued;
bool cancelPending = false;

std::vector<Touch> touches;
std::optional<int> primaryFinger;
Vec2 pointerPosition;
bool backPressed = false;
float wheel = 0;
Vec2 wheelPosition;
std::vector<InputEvent> typing;

Touch* FindTouch(int finger) {
  const auto found = std::ranges::find(touches, finger, &Touch::fingerId);
  return found == touches.end() ? nullptr : &*found;
}

const Touch* Primary() { return primaryFinger ? FindTouch(*primaryFinger) : nullptr; }

/// False when the event would undo something of this frame that nobody has seen yet, and so has to wait for the next.
bool Apply(const InputEvent& event) {
  Touch* touch = FindTouch(event.finger);
  switch (event.kind) {
    case Kind::Down:
      // A repeated Down of a held finger is dropped; one whose touch has just ended waits until
      // `BeginFrame` has erased that touch.
      if (touch) return touch->IsDown();
      touches.push_back({event.finger, event.position});
      if (!primaryFinger) primaryFinger = event.finger;
      break;
    case Kind::Move:
      if (!touch || !touch->IsDown() || touch->position == event.position) break;
      touch->position = event.position;
      // A touch that began in this frame stays `Began` though it moves, or `PointerPressed` would
      // miss it.
      if (touch->phase == Touch::Phase::Stationary) touch->phase = Touch::Phase::Moved;
      break;
    case Kind::Up:
      if (!touch || !touch->IsDown()) break;
      // Down and Up queued together thus give `Began` in one frame and `Ended` in the next.
      if (touch->phase == Touch::Phase::Began) return false;
      *touch = {event.finger, event.position, Touch::Phase::Ended};
      break;
    case Kind::Back: return !std::exchange(backPressed, true);
    case Kind::Wheel:
      wheel += event.notches;
      wheelPosition = event.position;
      break;
    case Kind::Text:
    case Kind::Composition:
    case Kind::Key: typing.push_back(event); break;
  }
  return true;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return touches; }

Vec2 Input::PointerPosition() { return pointerPosition; }

bool Input::PointerPressed() { return Primary() && Primary()->phase == Touch::Phase::Began; }

bool Input::PointerHeld() { return Primary() && Primary()->IsDown(); }

bool Input::PointerReleased() { return Primary() && !Primary()->IsDown(); }

bool Input::BackPressed() { return backPressed; }

void Input::ConsumeBack() { backPressed = false; }

float Input::Wheel() { return wheel; }

Vec2 Input::WheelPosition() { return wheelPosition; }

const std::vector<InputEvent>& Input::Typing() { return typing; }

void Input::Queue(InputEvent event) { queued.push_back(std::move(event)); }

void Input::CancelTouches() {
  // Waiting keys, text and wheel turns go too; events queued after this call still count.
  queued.clear();
  cancelPending = true;
}

void Input::BeginFrame() {
  // Must come before the erasing: once the touch is gone, `Primary` is null and the stale finger
  // would keep new ones from becoming primary.
  if (PointerReleased()) primaryFinger.reset();
  std::erase_if(touches, [](const Touch& touch) { return !touch.IsDown(); });
  for (Touch& touch : touches) touch.phase = cancelPending ? Touch::Phase::Cancelled : Touch::Phase::Stationary;
  cancelPending = false;
  backPressed = false;
  wheel = 0;
  typing.clear();

  while (!queued.empty() && Apply(queued.front())) queued.pop_front();
  // Without a primary touch the last position stands.
  if (const Touch* primary = Primary()) pointerPosition = primary->position;
}
