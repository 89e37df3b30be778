#pragma once

#include <optional>
#include <vector>

#include "engine/input/input_event.h"

/// A finger on the screen. The mouse is one while its button is down.
struct Touch {
  /// `Cancelled` is a finger that was taken away, as by a pause: it must not count as a tap.
  enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

  int fingerId = 0;
  /// In screen points.
  Vec2 position;
  Phase phase = Phase::Began;

  bool IsDown() const { return phase != Phase::Ended && phase != Phase::Cancelled; }
};

/// What the player is doing in this frame. A press and its release never fall in the same frame.
namespace Input {

/// Oldest first. A lifted finger is still listed in the frame in which it ends.
const std::vector<Touch>& Touches();

// The primary pointer: the mouse or the first finger.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

bool BackPressed();
/// Keeps this frame's back key from everything that looks later.
void ConsumeBack();

/// Wheel notches in this frame, and where the mouse was.
float Wheel();
Vec2 WheelPosition();

/// This frame's `Text`, `Composition` and `Key` events, in order.
const std::vector<InputEvent>& Typing();

/// While a field is being edited, its rectangle in screen points: the host then takes text and places the input method.
inline std::optional<Rect> textInputArea;

// For the host.

/// Takes effect in the next frame.
void Queue(InputEvent event);
/// Ends every touch in the next frame without a tap.
void CancelTouches();
void BeginFrame();

}  // namespace Input
