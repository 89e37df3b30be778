#pragma once

#include "engine/ui/box.h"

/// The darkening that a dialog or a panel lays over what stands behind it. However many stand open, the screen is
/// darkened once: a dim drawn above takes over from those beneath it, so that the whole is as dark as the darkest
/// alone, and stays so while one hands over to another.
class Dim : public Component {
 public:
  /// `veil` is drawn with its colours as given, scaled down while another dim lies above it.
  explicit Dim(Box& veil);

  /// Whether some dim darkens the screen now: a dialog or a panel stands open.
  static bool AnyShown();

  /// How far it has come in, from 0 to 1: for the animation that brings it in and out.
  float strength = 1;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  /// The share of the light behind that it would take away alone.
  float Darkness() const { return base.a * strength; }

  Box& veil;
  Color base;
  std::optional<Color> baseBottom;
};
