#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class BallBase;
class SpriteRenderer;

/// The shadow under the ball, which shrinks as the ball rises. Its node carries a sprite.
class BallShadow : public Component {
 public:
  Ref<BallBase> ball;
  float startSize = 0.5f;
  /// Half the width and length of the area over which it takes `inColor`.
  float sidePosition = 0.65f, lengthPosition = 1;
  Color inColor, outColor;

  void Start() override;
  void LateUpdate() override;

 private:
  Ref<SpriteRenderer> sprite;
};
