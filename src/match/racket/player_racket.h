#pragma once

#include <cstdint>

#include "match/racket/racket_base.h"
#include "match/racket/strokes.h"
#include "match/racket/swipe.h"

class CameraMove;
class EnemyRacket;

/// A racket that follows a finger and turns the swipe at the moment of contact into a stroke. Each scene's variant
/// decides when it may move and hit. Player 2's node is turned to face the net, and plays the mirror image of player 1.
class PlayerRacket : public RacketBase {
 public:
  /// Readies it for a new rally.
  virtual void StartSet();
  /// Turns the model towards the other side's shot.
  void AIMoveCheck(const Shot& shot);
  /// Puts the racket somewhere without that counting as a swipe.
  void PlaceAt(Vec3 position);
  /// A finger steers it in this frame.
  bool IsSteered() const { return steered; }
  /// Turns a point or a direction into what it would be if this player were player 1, and back.
  Vec3 Mirrored(Vec3 v) const { return isPlayer1 ? v : v * Vec3(-1, 1, -1); }

  bool isPlayer1 = true;
  Ref<EnemyRacket> enemy;  ///< Optional.
  Ref<CameraMove> mainCamea;
  /// The layers of the surface on which the finger steers.
  std::uint32_t layerMask = 0;
  StrokeTuning tuning;
  /// The size of the hit box, which is centred on the racket.
  Vec3 collidePosition{0.6f, 1.6f, 0.4f};

  /// The last stroke's class.
  HitNumber hitNumber = HitNumber::Smash;
  /// The last stroke was a back swipe.
  bool cutCheck = false;

  /// Loads the ranks and the model, and steps to the start position.
  void Start() override;

 protected:
  /// Takes the ranks of the racket that the player has chosen.
  virtual void RacketParaSet();
  /// The catalogue index of the model.
  virtual int PlayerRacketNumber() const;
  /// Lets the other side see a shot.
  virtual void HandOver(const Shot& shot);

  // The steps of a frame, in their order.
  /// Follows the finger.
  void MoveCheck();
  /// Tilts the model by its depth.
  void TiltModel();
  /// Rolls the model, reads the swipe, and bends the last shot by the follow-through.
  void ReadSwing();

  // The steps after a frame.
  bool BallCollisionCheck() const;
  /// Plays the stroke that the swipe calls for; false if none took place. `serve` says that the serve has been played.
  bool PlayerRacketHit(bool serve);
  void HitMoveCheck();
  /// Sends the camera back to its base pose after a stroke.
  void CameraReset() const;

  Vec3 racketPosition, oldPosition;
  Vec3 addPower;

 private:
  Vec3 PositionUnder(Vec3 touched) const;
  void PowerCalculation();
  void CurveCalculation();
  void PutOnBall(const Stroke& stroke, bool isServe);
  void RecordStroke();

  Swipe swipe;
  std::optional<int> finger;
  bool fingerChanged = false;
  bool steered = false;
  /// Seconds for which the hit box still reaches back behind a forward swipe.
  float reachBackTime = 0;
  bool isCurve = false;
  float hitAngle = 0;
  Vec3 curveCheckStartPosition;
};
