#pragma once

#include <vector>

#include "engine/core/math.h"
#include "match/gimmicks/reactive_surface.h"

class EnemyAI;
class FallOutManager;

/// A tile that can drop out of the table, and comes back after the rally. Its parent carries the `FallOutManager`.
class FallOutGimmick : public ReactiveSurface {
 public:
  void Fall();

  Event<> onFall, onReturn;

  void Start() override;
  void Update() override;
  void OnCollisionExit(Collider& other) override;

 private:
  Routine FallAction();
  Routine FallStop();
  Routine Reset();
  void RemoveBody() const;

  Ref<FallOutManager> manager;
  Ref<Collider> col;
  bool fall = false;
  Vec3 defaultPos;
};

/// Drops one tile for each landing, and keeps the computer's aim off the gaps at the back of the player's half.
class FallOutManager : public Component {
 public:
  /// The ball has bounced off that tile.
  void FallCheck(FallOutGimmick& gimmick);
  /// Takes note of a gap at that place in the world.
  void FallPosCheck(Vec3 fallPos);

  Ref<BallBase> ball;
  Ref<EnemyAI> enemy;  ///< Optional.
  float timeMax = 0.2f;

  void Update() override;

 private:
  void Fall();
  void EdgeCheck() const;
  void EndRally();

  std::vector<Ref<FallOutGimmick>> fallOutList;
  /// For each gap, the limit that would keep the aim inside it, from either side.
  std::vector<float> fallPosListRight, fallPosListLeft;
  bool fallCheck = false;
  float timeCheck = 0;
};
