#pragma once

#include "engine/anim/curve.h"
#include "engine/scene/node.h"
#include "match/ball/shot.h"

class Camera;

/// Glides the view into the line of each incoming shot, and back again. Its node's local origin, unturned, is the base
/// pose; the camera hangs below it, looking down at the table.
class CameraMove : public Component {
 public:
  /// Glides towards where the shot will arrive. `curveValue` is the ball's curve; a weak `racketPower` slows the glide.
  void MoveCheck(const Shot& shot, float curveValue = 0, float racketPower = 0);
  /// Glides back to the base pose.
  void MoveReset();

  Ref<Camera> mainCamera;
  bool isCameraPlayer1 = true;
  bool moveRotate = true, movePosition = true;
  /// The depth that it goes to for a shot with no speed; faster ones send it further back.
  float movePosZMax = -2.5f;
  float defaultPosZ = -3.1f;
  float moveSpeed = 1;
  Curve moveCurve;

  void Update() override;

 private:
  float YawFor(float aimAngle) const;
  void GlideTo(Vec3 localPosition, Vec3 angles);

  bool moveCheck = false;
  float moveTime = 0;
  float ballSpeed = 1;
  Vec3 startPos, cameraPos;
  Quat startAngle, cameraAngle;
};
