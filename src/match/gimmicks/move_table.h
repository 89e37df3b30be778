#pragma once

#include "engine/scene/component.h"

class EnemyAI;

/// A point on a moving half of the table. While that half is the player's, the computer aims around it.
class MoveTable : public Component {
 public:
  Ref<EnemyAI> enemy;

  void OnEnable() override;
  void Update() override;
};
