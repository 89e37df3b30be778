#pragma once

#include "engine/scene/node.h"

class BreakObje;
class EnemyRacketTraining;
class SnipeingObje;
class SpinCheckObje;
class StageResult;
class TrainingGameController;

/// Places a drill's targets one after another, keeps its score and judges it.
class TrainingCheck : public Component {
 public:
  Ref<TrainingGameController> trainingGameController;
  Ref<EnemyRacketTraining> enemy;
  Ref<StageResult> resultDialog;
  Template<BreakObje> breakObjePre;
  Template<SnipeingObje> snipeingObje;
  Template<SpinCheckObje> spinCheckObje;

  /// Targets hit, or the longest rally that has ended.
  int scoreCount = 0;
  /// The player's hits in the rally that is running.
  int rallyCount = 0;
  /// Which of the opponent's `spinAimPositions` suits the spin drill's present target.
  int aimNumber = 0;

  /// Places a target of the drill that is played, if it has any.
  void TargetSet();
  /// Counts a point, and places the next target after `delay` seconds, if any.
  void TargetHit(float delay = 0);
  void RallyCount();
  void RallyEnd();

  /// Whether the drill is cleared. Writes the score into the result, and places no more targets.
  bool Result();
  void ResultDialogActive(bool clear) const;

 private:
  void BreakObjeSet();
  void SnipeingObjeSet();
  void SpinCheckSet();

  bool endCheck = false;
};

/// Counts each of the player's hits in the rally drill.
class RallyCheck : public Component {
 public:
  explicit RallyCheck(TrainingCheck& check) : check(check) {}

  void Update() override;

 private:
  Ref<TrainingCheck> check;
  bool countCheck = false;  ///< The player's last shot has been counted.
};
