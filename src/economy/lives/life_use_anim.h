#pragma once

#include "engine/anim/curve.h"
#include "engine/scene/component.h"

/// Flies a life icon from where it stands to `toPos` each time that it is shown, then hides it and puts it back.
class LifeUseAnim : public Component {
 public:
  Vec2 toPos;
  float moveSpeed = 1;  ///< Flights a second.
  float maxScale = 2;
  Curve animationCurveX{{0, 0}, {1, 1, Ease::Out}};
  /// From the icon's own size at 0 to `maxScale` at 1.
  Curve scaleCurve{{0, 0}, {0.5f, 1, Ease::Out}, {1, 0, Ease::In}};

  void OnEnable() override;
  void Update() override;

 private:
  Vec2 fromPos;
  Vec3 defaultScale;
  float moveTime = 0;
};
