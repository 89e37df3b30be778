#pragma once

#include "engine/anim/curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class Drawable;
class GameControllerBase;

/// Glides the ball's model onto the serve spot, tinted red until the serve may be played.
class BallIntervalMove : public Component {
 public:
  /// Hides the model until the banners are over, then starts the glide.
  void IntervalStartSet();
  /// One frame of the glide.
  void Move();
  /// Puts the model in its place at once.
  void Finish();

  Ref<GameControllerBase> gameController;
  Ref<Drawable> ballMaterial;
  Vec3 moveStartPos, moveEndPos;
  Curve moveCurve;

 private:
  RoutineHandle waiting;
  bool intervalMove = false;
  float moveTime = 0;
};
