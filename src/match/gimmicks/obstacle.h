#pragma once

#include "engine/scene/component.h"

/// Something on the table that the ball rebounds from. That is neither a landing nor a fault.
class Obstacle : public Component {
 public:
  Event<> onHit;

  void OnCollisionEnter(Collider& other) override;
};
