#pragma once

#include "engine/core/ref.h"
#include "engine/input/input_event.h"

class PlayerRacket;

/// One finger that steers a racket through the screen, as a player's does. It aims at spots (x, z) over the table, as a
/// player at z < 0 names them, and each call takes effect in the next frame.
class Hand {
 public:
  Hand(Ref<PlayerRacket> racket, int finger) : racket(std::move(racket)), finger(finger) {}
  Hand(const Hand&) = delete;
  ~Hand() { Lift(); }

  /// Where the racket is.
  Vec2 Spot() const;
  /// Moves the finger at most `speed` canvas units towards the spot; a lifted one comes down there.
  void Reach(Vec2 spot, float speed);
  /// Moves the racket by `step`, as fast as a finger can flick.
  void Swipe(Vec2 step);
  /// Puts the finger down at, or moves it straight to, that point of the canvas, unless a control is there.
  void Press(Vec2 canvasPoint);
  void Lift();

 private:
  Vec2 ScreenPoint(Vec2 spot) const;
  void Send(InputEvent::Kind kind) const;

  Ref<PlayerRacket> racket;
  int finger;
  bool isDown = false;
  Vec2 point;
};
