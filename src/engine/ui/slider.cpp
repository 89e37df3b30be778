/*
 * Maps a touch to a value and the value back to the places of handle and fill, both over the same
 * travel.
 */
#include "engine/ui/slider.h"

void Slider::SetValue(float newValue) {
  newValue = std::clamp(wholeNumbers ? std::round(newValue) : newValue, min, max);
  if (std::exchange(value, newValue) != newValue) onChanged(newValue);
}

float Slider::Travel() const { return GetNode().size[IndexOf(axis)] - (handle ? handle->size[IndexOf(axis)] : 0); }

void Slider::OnDrag(Vec2 point) {
  SetValue(Lerp(min, max, InverseLerp(-Travel() / 2, Travel() / 2, point[IndexOf(axis)])));
}

void Slider::Arrange() {
  Control::Arrange();
  const int along = IndexOf(axis);
  const float lowEnd = -GetNode().size[along] / 2;
  const float place = Travel() * (InverseLerp(min, max, value) - 0.5f);
  if (handle) handle->localPosition[along] = place;
  if (fill) {
    // With a bar of 100, a handle of 20 and the value halfway, the fill is 50 long and centred at
    // -25.
    fill->size[along] = place - lowEnd;
    fill->localPosition[along] = (place + lowEnd) / 2;
  }
}
