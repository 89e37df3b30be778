#pragma once

#include "engine/render/image_effect.h"

/// Blurs its camera's picture by halving it a few times and growing it back.
class Blur : public ImageEffect {
 public:
  CameraImage Apply(CameraImage source) override;

  /// The number of halvings, rounded up; 0 for none.
  float _iteration = 1;
};
