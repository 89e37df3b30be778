#pragma once

#include "engine/scene/node.h"

class BallBase;
class CoinEmergenceSet;

/// A coin over the table, which player 1's shots collect. Its node carries a trigger.
class CoinHit : public Component {
 public:
  /// Places and shows the coin; with `nonOverlap`, in a cell that the set's `massList` has free.
  void CoinSet(BallBase& matchBall, CoinEmergenceSet& set, int gimmick, bool nonOverlap);

  Ref<Node> coinModel;
  float rotationSpeed = 1;     ///< Degrees a frame.
  Template<Node> getParticle;  ///< Optional.

  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void PosSet(bool nonOverlap);
  void TurnModel() const;
  void BallHitAction();

  Ref<CoinEmergenceSet> coinEmergenceSet;
  Ref<BallBase> ball;
  Ref<Collider> collider;
  int gimmickNumber = 0;
  bool smallMove = false;  ///< It has been collected.
};
