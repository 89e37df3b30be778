/*
 * Does the arithmetic on 8-bit pixels: conversion from and to colours, painting, layering, halving
 * and flipping. Since the colour parts already carry their alpha, layering and averaging treat all
 * four channels alike.
 */
#include "engine/render/bitmap.h"

#include <algorithm>

namespace {

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(std::lrint(Clamp01(share) * 255)); }

Pixel Over(Pixel top, Pixel below) {
  const auto mix = [rest = 255 - top.a](int over, int under) {
    // Adding 127 rounds the division to the nearest: 200 under an alpha of 128 leaves (200 * 127 +
    // 127) / 255 = 100, where plain division gives 99. The limit matters if a colour part exceeds
    // its alpha.
    return static_cast<std::uint8_t>(std::min(255, over + (under * rest + 127) / 255));
  };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), mix(top.a, below.a)};
}

Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
  const auto mean = [&](std::uint8_t Pixel::*part) {
    return static_cast<std::uint8_t>((a.*part + b.*part + c.*part + d.*part + 2) / 4);
  };
  return {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
}

}  // namespace

Pixel Pixel::From(Color color) {
  // Clamped before it multiplies, or an alpha of 2 would double the colour.
  const float alpha = Clamp01(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

Color Pixel::ToColor() const {
  // Without alpha no colour is left to recover, and the division would be 0 / 0.
  if (a == 0) return {0, 0, 0, 0};
  const float alpha = a;
  return {r / alpha, g / alpha, b / alpha, alpha / 255};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Paint(int width, int height, const std::function<Color(Vec2)>& colorAt) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.At(x, y) = Pixel::From(colorAt({(x + 0.5f) / width, (y + 0.5f) / height}));
  }
  return bitmap;
}

void Bitmap::Draw(const Bitmap& top, int x, int y) {
  for (int row = std::max(y, 0); row < std::min(y + top.height, height); ++row) {
    // Only the overlap is visited: a top 4 wide at x = -2 fills columns 0 and 1 from its own
    // columns 2 and 3.
    for (int column = std::max(x, 0); column < std::min(x + top.width, width); ++column) {
      At(column, row) = Over(top.At(column - x, row - y), At(column, row));
    }
  }
}

Bitmap Bitmap::Halved() const {
  // An odd last row or column is dropped, so a width of 5 becomes 2 and reads columns 0 to 3. A
  // side of 1 stays 1, and the clamps below count its only row or column twice.
  Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
  for (int y = 0; y < half.height; ++y) {
    const int lower = std::min(2 * y + 1, height - 1);
    for (int x = 0; x < half.width; ++x) {
      const int right = std::min(2 * x + 1, width - 1);
      half.At(x, y) = Mean(At(2 * x, 2 * y), At(right, 2 * y), At(2 * x, lower), At(right, lower));
    }
  }
  return half;
}

void Bitmap::FlipRows() {
  // The middle row of an odd height stays in place.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}
