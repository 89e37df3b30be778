/*
 * Builds colors and does arithmetic on them channel by channel. Nothing here clamps, so a sum or a
 * shade can leave 0..1.
 */
#pragma once

#include <cstdint>

/// Red, green, blue and straight alpha, each 0..1. Starts as opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // 0xff8000 gives 1, 128 / 255 = 0.502 and 0. Bits above the lowest 24 are ignored.
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  static constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return Grey(0); }
  static constexpr Color Clear() { return Grey(0, 0); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1 and brighter above, at the same alpha.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

  // Alpha takes part in all four operators: two opaque colors add up to an alpha of 2, and `*
  // 0.5f` halves the alpha too, unlike `Shaded`.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr bool operator==(const Color&) const = default;
};
