#pragma once

#include "engine/render/gradient.h"
#include "engine/scene/node.h"
#include "match/flow/judge.h"

class BallIntervalMove;
class BoundMark;
class GameControllerBase;
class OperationMonitor;
class RigidBody;
class TrailRenderer;

/// The ball of a match: its spin forces, the serve toss, and the rules by which its contacts end a rally.
class BallBase : public Component {
 public:
  enum class Trail { Smash, Normal, Cut };

  /// Sends the ball off with exactly this velocity. False if it cannot be hit, or the velocity is not finite.
  bool Hit(Vec3 power);
  /// Not until the last shot has landed, and not once the rally is decided.
  bool CanBeHit() const { return !noHit && !rallyEnd; }
  /// Shows the trail of a stroke, over that many seconds of flight.
  void TrailSet(float duration, Trail kind);
  /// Sets the model spinning, once per flight.
  void RotateChenge(Vec3 angleCheck);
  /// Puts the ball on the server's spot for a new rally.
  virtual void StartSet();

  Vec3 Position() const { return GetNode().Position(); }

  Ref<GameControllerBase> gameControllerBase;
  Ref<OperationMonitor> operationMonitor;  ///< Optional.
  Ref<Judge> judge;
  Ref<Node> bollModel;
  Ref<BallIntervalMove> intervalMove;  ///< Optional.
  Ref<BoundMark> boundMark;
  Ref<Node> player1ServePosition, player2ServePosition;
  /// A net that turns about the middle of the table, if there is one. It then divides the halves, wherever it stands.
  Ref<Node> swingingNet;
  Gradient normalTrail, cutTrail, smashTrail;
  Ref<RigidBody> myRD;
  Ref<TrailRenderer> trail;

  float serveSide = 0.65f;
  float grabity = -5;

  bool play = false;        ///< The serve has been hit.
  bool rallyEnd = false;    ///< The rally is decided.
  bool serveThrow = false;  ///< The ball has been tossed.
  bool noHit = false;       ///< The last shot has not landed yet.
  int rallyCount = 0;       ///< Hits in this rally, the serve included.
  int doubleTap = 0;

  // What the racket that hit last has put on the ball.
  bool hitIsPlayer1 = false;
  bool smashCheck = false;  ///< Tiring to return.
  float downForce = 0;
  float cutForce = 0;  ///< Along z, against the flight.
  float curvePower = 0;
  Vec3 boundCutPower;  ///< A force for the one step after the next landing.

  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter(Collider& other) override;
  void OnCollisionExit(Collider& other) override;

 protected:
  virtual void HitAction(Vec3 power);
  /// A tap that counts towards a toss has begun in this frame.
  virtual bool TossTapped() const;
  /// Lets gravity and spin act on the ball.
  void StartFlight();

  /// The serve has had its bounce on the server's half, or needs none.
  bool serveBoundCheck = false;

 private:
  void BallFixedUpdate();
  void HitResetAction(Vec3 power);
  void SpinModel();
  void Release();
  void BallPosUpdateSet();
  void HoldOnServeSpot();
  Vec3 ServeSpot() const;
  void LostBallCheck();
  bool ZeroBoundCheck();
  /// Where the ball is beside the net: the sign of the table's z of its side.
  float NetSide() const;
  void NetOverCheck();
  bool ComeBackCheck();
  /// Ends a rally in which the ball has come to rest where no other rule ends one: on the net, or caught on an edge.
  bool StillCheck();
  /// Ends a rally in which the last shot landed and was not returned.
  void EndUnreturned();
  bool BallFallCheck();
  void ServeToss();
  bool GrazesSide() const;
  void Bound();
  void Land();
  void EndRally(Judge::BallJugle call);

  float doubleTapTime = 0;
  bool netOver = false;  ///< It has crossed the net since the last hit.
  float hitPosZ = 0;
  bool serveEnd = false;  ///< The serve has landed on the receiver's half.
  bool netTouch = false;
  bool bounce = false;  ///< It lies on the table.
  float bounceTime = 0;
  bool irregular = false;  ///< It has left something and touched nothing since.
  float irregularCheckTime = 0;
  Vec3 stillSpot{0};  ///< Where the ball has stayed near for `stillTime`.
  float stillTime = 0;
  bool noRotate = false;
  Vec3 modelSpin;
};
