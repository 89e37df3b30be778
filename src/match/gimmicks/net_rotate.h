#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Swings the net that it stands on to and fro about its middle.
class NetRotate : public Component {
 public:
  float maxAngle = 0;   ///< Degrees to either side.
  float moveSpeed = 1;  ///< Degrees a second.

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  /// Within the table, so that the net turns with it at the change of ends.
  Vec3 defaltNetAngle;
  float addAgngle = 0;
  bool anglePlus = true;
};
