#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// The mark where the ball last landed. Its node carries a sprite.
class BoundMark : public Component {
 public:
  static constexpr float kAlpha = 0.5f;

  void ShowAt(Vec3 position);
  /// Fades the mark out and hides it. The caller hosts the routine, since the mark's own node may be hidden.
  Routine MarkLost();
};
