#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// The turntable under a racket preview: the player turns it by dragging, and it turns by itself after a pause.
class CheckModelMove : public Component {
 public:
  /// The menu that owns the preview calls this in every frame.
  void CheckModelMoveUpdate();
  /// A finger has come down on the preview.
  void FlickCheck();
  /// Moves the holder to the place that suits this kind of racket.
  void PosChenge(int racketModelNumber);
  Node& GetRacketModelParent() const;

  Ref<Node> racketModelParent;
  Vec3 shakePos, penPos;
  /// Degrees in each frame of the automatic turn.
  float addRotation = 1;

 private:
  void Turn(float degrees);

  bool autoMove = true;
  bool isTap = false;
  float oldPositionX = 0;
  /// Idle seconds so far. A new touch does not reset them.
  float autoCount = 0;
};
