#pragma once

#include "engine/scene/component.h"

class Image;
class Slider;

/// The grip-position dialog: sets where the racket sits under the finger. Only saving keeps a change.
class RacketModelPosSet : public Component {
 public:
  /// The sliders' value for a full step away from the default.
  static constexpr float kSliderStep = 10;

  Ref<Image> racketImage;
  Ref<Slider> posXSlider, posYSlider;

  void RacketGripPosXSet();
  void RacketGripPosYSet();
  void SaveModelPos() const;
  void SetDefault();

  void OnEnable() override;

 private:
  void MoveSliders(float x, float y);

  float posX = 0, posY = 0;
};
