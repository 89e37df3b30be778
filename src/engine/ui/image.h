#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/paint/steadiness.h"
#include "engine/ui/sprite.h"

/// Shows a sprite, multiplied by `color`. Without a sprite it draws nothing.
class Image : public Graphic {
 public:
  enum class Fill { FromLeft, FromBottom, Clockwise };

  explicit Image(Sprite sprite = {}, Color tint = Color::White()) : Graphic(tint), sprite(std::move(sprite)) {}

  Sprite sprite;
  /// When off, the picture is stretched over the node.
  bool keepAspect = true;
  /// When above zero, the picture is cut in thirds both ways; the corners keep this size and the rest stretches.
  float slice = 0;
  /// The share of the picture that is drawn. A sliced picture is always whole.
  float fillAmount = 1;
  Fill fill = Fill::FromLeft;

  void Paint(Painter& painter, const Affine& toPixels, float alpha) override;

 private:
  Steadiness scaleSteadiness, sizeSteadiness;
};
