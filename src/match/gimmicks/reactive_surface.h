#pragma once

#include "engine/scene/component.h"

class BallBase;
class GameControllerBase;

/// A piece of a table that answers the ball's landings.
class ReactiveSurface : public Component {
 public:
  Ref<GameControllerBase> gameControllerBase;
  Ref<BallBase> ball;

 protected:
  /// Whether `other` is the ball, and has landed fairly in a rally that goes on.
  bool IsLanding(const Collider& other) const;
};
