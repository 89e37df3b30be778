#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

class TrainingCheck;
class TrainingGameController;

/// A value for each level, from easy to hard.
using ByLevel = std::array<float, 3>;

/// Something to hit in a drill. Its node carries a collider, which is live only for the player's shots.
class DrillTarget : public Component {
 public:
  /// When it has been hit.
  Event<> onHit;

  /// Late, so that the collider is off before the step that follows the ball's put-back, perhaps into the target.
  void LateUpdate() override;

 protected:
  TrainingGameController& Controller() const;
  Collider& Shape() const;
  /// Counts the point, once; the next target follows after `delay` seconds.
  void Score(float delay = 0);

  Ref<TrainingCheck> check;
};

/// A target that shatters. Its child "Panel" is the whole block, and its other children are the hidden pieces.
class BlockTarget : public DrillTarget {
 public:
  ByLevel levelSize{1, 1, 1};

  void BlockSet(TrainingCheck& scorer);

 protected:
  /// Throws the pieces the way that the ball was going, and scores.
  void Breake();
};

/// The block of the break drill. Only a smash gets through it; other shots bounce off.
class BreakObje : public BlockTarget {
 public:
  std::vector<Vec3> positions;

  /// Stands it on one of its positions.
  void BreakSet(TrainingCheck& scorer);

  void LateUpdate() override;
  void OnTriggerEnter(Collider& other) override;
};

/// The zone of the snipe drill, one unit square before it is scaled.
class SnipeingObje : public DrillTarget {
 public:
  ByLevel levelSizex{}, levelSizez{};

  /// Lays it anywhere on the far half.
  void SnipeingSet(TrainingCheck& scorer);

  void LateUpdate() override;
  void OnTriggerEnter(Collider& other) override;
};

/// The block of the spin drill. It is a child of its holder.
class SpinBreakObje : public BlockTarget {
 public:
  void OnTriggerEnter(Collider& other) override;
};

/// The holder of the spin drill: a shield that the ball has to be bent round, with the block behind it. Its collider is
/// the shield's.
class SpinCheckObje : public DrillTarget {
 public:
  Ref<SpinBreakObje> breakObje;
  ByLevel breakObjDistance{};
  /// In the middle, on the left and on the right.
  std::array<Vec3, 3> positions{};

  void SpinObjeSet(int number, TrainingCheck& scorer);
};
