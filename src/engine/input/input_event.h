#pragma once

#include <string>

#include "engine/core/math.h"

/// The keys that a text field understands.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// One thing that the player did, as the window or the driver reports it. Positions are screen points.
struct InputEvent {
  enum class Kind {
    Down,
    Move,
    Up,
    Back,
    Wheel,        ///< `notches` at `position`; positive is away from the player.
    Text,         ///< `text` was typed, pasted or confirmed in the input method.
    Composition,  ///< `text` is what the input method is still composing.
    Key,
  };

  Kind kind;
  int finger = 0;
  Vec2 position;
  float notches = 0;
  std::string text;
  EditKey key = EditKey::Enter;
};
