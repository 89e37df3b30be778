#pragma once

#include "match/opponent/enemy_ai.h"
#include "match/opponent/enemy_formulas.h"
#include "match/racket/racket_base.h"

class Animator;
class CameraMove;
class PlayerRacket;

/// The computer's racket: it runs to where it expects each shot, and returns the balls that enter its trigger.
/// Its node carries that trigger and an `EnemyAI`.
class EnemyRacket : public RacketBase {
 public:
  /// The values of the animator's parameter `kMotionParameter`. A racket that waits to serve shows `RunLeft`.
  enum class MotionNumber { Idle, RunLeft, RunRight, Normal, Smash, Curve, Stop, Cut };
  static constexpr char kMotionParameter[] = "motion_number";

  /// The menus' choice of the next opponent, as an index of the roster. It counts while `aiNumberSet` is set.
  static inline int setNumber = 0;
  static inline bool aiNumberSet = false;

  /// Becomes the opponent at that index of the roster.
  void AISet(int number);
  /// Readies it for a new point.
  void StartSet();
  /// Predicts where to meet the player's shot and starts running there, or gives the ball up.
  void MoveCheck(const Shot& shot, HitNumber hitNumber, bool cutCheck);

  Ref<EnemyAI> aI;
  Ref<PlayerRacket> player;
  /// What it aims at, or away from; the player's racket unless set.
  Ref<Node> aimObje;
  Ref<CameraMove> mainCamera;  ///< Optional.
  Ref<Animator> racketAnimation;
  EnemyTuning tuning;
  int aiNumber = 0;

  /// The style of its coming or last shot.
  EnemyMst::EnemyStyle enemyStyle = EnemyMst::EnemyStyle::CenterAim;
  /// The ball took an odd bounce, which makes the next return unsafe.
  bool irregularBound = false;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  /// One frame of its run to the ball.
  void RallyMove();
  /// One frame of its walk into the waiting ball.
  void StepIntoServe();
  void EnemyRacketHit();

  /// A drill's racket does not tire or count for the statistics, and runs only in the rally drill.
  bool trainingEnemy = false, rallyTraining = false;

 private:
  /// A run to where it expects the ball.
  struct Run {
    Vec3 moveFromPos, moveToPos;
    float moveTime = 0;
    /// Falls to 0 once the ball has dropped out of reach.
    float moveSpeedChenge = 1;
    bool curveMove = false;
  };

  void ApplyDifficulty();
  void ServeMove();
  void StepSideways(float toX);
  bool FollowCurve();
  void RunTo(float x, float progress);
  void SetMotion(MotionNumber next);

  void DecideHitCheck(float forward);
  void DecideHit();
  void CurveCheck(float sideSpeed);
  void CurveAction(float sideSpeed);
  void HitRotationSet();
  Routine RacketAnimReset();
  Vec3 AimFrom(Vec3 position) const;
  Vec3 PlanReturn();
  float KeepCurveOnTable(float sideSpeed) const;
  Vec3 PlanServe();
  void PutOnBall(Vec3 velocity, bool isSpeedShot);

  int level = 1;
  float moveSpeed = 1;
  float distanceGiveUp = 0;
  int curvePercent = 0;

  std::optional<Run> run;
  bool moveBack = false;
  bool moveGive = false;
  bool awaitsBounce = false;  ///< The ball is within reach but has not landed yet.
  Vec3 curveFromPos;
  float serveHitPosX = 0;
  float intervalWaitTime = 0;

  // The plan for the coming hit.
  bool decideHitCheck = false;
  bool isCut = false, cutLeft = false;
  float curvePower = 0;
  int nonSmashCount = 0;
};
