#pragma once

#include <vector>

#include "engine/ui/control.h"

/// Follows each finger from the control that it came down on until it lifts. Points are in canvas units.
class Gestures {
 public:
  /// Hands out this frame's touches and wheel.
  void Dispatch();

  /// The usable control that a finger coming down on this node would press, if any.
  static Control* ControlFor(const Node* hit);

 private:
  struct Gesture {
    int finger;
    Vec2 start;
    Ref<Node> origin;
    Ref<Control> holder;
    bool dragging = false;
  };

  void Begin(int finger, Vec2 point);
  static void Move(Gesture& gesture, Vec2 point);
  static void End(Gesture& gesture);
  static void Take(Gesture& gesture, Control& control, Vec2 point);
  static void LetGo(Gesture& gesture);
  static void TurnWheel(Vec2 point, float notches);

  std::vector<Gesture> gestures;
};
