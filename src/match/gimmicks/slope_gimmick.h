#pragma once

#include "engine/scene/component.h"

class EnemyRacket;

/// A sloped surface. A bounce off it unsettles the computer's next stroke.
class SlopeGimmick : public Component {
 public:
  Ref<EnemyRacket> enemy;  ///< Optional.

  void OnCollisionEnter(Collider& other) override;
};
