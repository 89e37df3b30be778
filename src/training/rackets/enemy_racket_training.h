#pragma once

#include <array>
#include <vector>

#include "match/opponent/enemy_racket.h"

class TrainingGameController;

/// The computer's racket in the training scene. It feeds the balls, and plays on only in the rally drill.
class EnemyRacketTraining : public EnemyRacket {
 public:
  Ref<TrainingGameController> trainingGameController;
  /// Where it feeds the ball, unless the drill is spin or rally.
  Ref<Node> aimPosition;
  /// Where it feeds the ball for each place of the spin drill's target.
  std::vector<Ref<Node>> spinAimPositions;
  /// The opponent that it plays as at each level of the rally drill.
  std::array<int, 3> rallyAiNumber{};

  void Awake() override { trainingEnemy = true; }
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Hit();
};
