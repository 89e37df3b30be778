#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "match/ball/shot.h"

class BallBase;
class GameControllerBase;
class OperationMonitor;

/// What every racket in play has: stats that fade with its stamina, and a model that rolls between forehand and
/// backhand.
class RacketBase : public Component {
 public:
  /// Gives back some stamina after a point, and most of it after a mishit.
  void StaminaRecovery();
  /// Shifts the model by the grip that the player has chosen.
  void RacketTouchGripSet();

  Vec3 Position() const { return GetNode().Position(); }

  Ref<GameControllerBase> gameControllerBase;
  Ref<OperationMonitor> operationMonitor;  ///< Optional.
  Ref<BallBase> ball;
  /// The holder of the model, which is tilted and rolled.
  Ref<Node> RacketModel;
  bool isPlayer = true;
  Vec3 startRacketPosition{0, 0.95f, -1.7f};

  float staminaRank = 1, controlRank = 1, powerRank = 1, spinRank = 1;
  float maxStamina = 100, stamina = 100;
  float power = 1;  ///< Speed added to each shot.
  float spin = 1;
  int slide = 0;      ///< The most by which a shot strays sideways, in hundredths.
  bool miss = false;  ///< It mishit a ball in this point.

  /// Holds the roll through a follow-through.
  bool chaseMoveCheck = false;

  /// After each of its hits.
  Event<> onHit;

  /// Fills the stamina.
  void Start() override;

 protected:
  /// Puts the model of the racket at that index of the catalogue under `RacketModel`.
  void RacketModelSet(int racketNumber);
  void StatusCheck();
  void StaminaDown(float downCount);
  /// A random sideways speed within `slide`.
  float Scatter() const;

  /// Hits the ball and notes the shot for the other side; false if the ball refuses.
  bool HitBall(Vec3 velocity);
  /// The last shot, once, as soon as the ball has moved.
  std::optional<Shot> TakeShot();

  /// Rolls the model by where the racket stands beside the roll's reference point.
  void RacketRotation(Vec3 pos, bool chaseMove);
  void SetModelTilt(float degrees);
  /// Glides the reference point to one side of the coming ball, which chooses forehand or backhand.
  void ChasePosSet(float aimPosX);
  void RotationMoveSest(float toX);
  void RacketRotateUpdate();

  Ref<Node> modelChild;
  bool isRacketPen = false;
  float chaseStartPos = 0;
  bool motionSetCheck = false;

 private:
  Vec3 modelAngles;
  float rotationAngle = 0;
  float rotationSetToX = 0;
  float motionLerpTime = 0;
  std::optional<Shot> unseenShot;
};
