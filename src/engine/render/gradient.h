/*
 * Keeps a list of colours that can be sampled at a position.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/color.h"

/// Colours spread evenly from 0 to 1.
class Gradient {
 public:
  Gradient() = default;
  Gradient(std::initializer_list<Color> colors) : colors(colors) {}

  Color At(float position) const;
  bool operator==(const Gradient&) const = default;

 private:
  // A default gradient still holds one colour, because At needs at least one.
  std::vector<Color> colors = std::vector<Color>(1);
};
