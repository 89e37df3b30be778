#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

/// One pixel, with its colour already multiplied by its alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color);
  Color ToColor() const;
  bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first. Whatever cannot be loaded or saved throws std::runtime_error.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// Asks `colorAt` for the centre of each pixel, from (0, 0) at the top left to (1, 1) at the bottom right.
  static Bitmap Paint(int width, int height, const std::function<Color(Vec2)>& colorAt);
  /// Draws SVG text as large as fits the size, keeping its proportions. A side of 0 sets no limit; with both 0 the
  /// drawing has its own size.
  static Bitmap FromSvg(std::string_view svg, int width = 0, int height = 0);
  static Bitmap LoadSvg(const std::filesystem::path& file, int width = 0, int height = 0);
  static Bitmap LoadPng(const std::filesystem::path& file);
  void SavePng(const std::filesystem::path& file) const;

  int Width() const { return width; }
  int Height() const { return height; }
  bool Empty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
  Pixel* Data() { return pixels.data(); }
  const Pixel* Data() const { return pixels.data(); }

  /// Lays `top` over this picture with its top left corner at (x, y). What falls outside is left out.
  void Draw(const Bitmap& top, int x, int y);
  /// Half the width and height (at least 1), each pixel the mean of four.
  Bitmap Halved() const;
  void FlipRows();

 private:
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};
