#pragma once

#include "engine/core/math.h"

/// The window in pixels, from its bottom left, and the canvas that is fitted into it.
class Screen {
 public:
  /// The canvas in its own units; its origin is its centre and y is up.
  static constexpr float kCanvasWidth = 450;
  static constexpr float kCanvasHeight = 800;

  static void Resize(int newWidth, int newHeight) {
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
  }
  static int Width() { return width; }
  static int Height() { return height; }

  /// The largest 9:16 rectangle that fits, on whole pixels. Everything is drawn inside it.
  static Rect Stage() {
    const Vec2 window(width, height);
    const float fit = std::min(window.x / kCanvasWidth, window.y / kCanvasHeight);
    const Vec2 extent = glm::max(glm::round(Vec2(kCanvasWidth, kCanvasHeight) * fit), Vec2(1));
    const Vec2 corner = glm::floor((window - extent) / 2.f);
    return {corner.x, corner.y, extent.x, extent.y};
  }
  static float PixelsPerUnit() { return Stage().height / kCanvasHeight; }

  static Vec2 ToCanvas(Vec2 screenPoint) { return (screenPoint - Stage().Center()) / PixelsPerUnit(); }
  static Vec2 FromCanvas(Vec2 canvasPoint) { return Stage().Center() + canvasPoint * PixelsPerUnit(); }

 private:
  static inline int width = 540;
  static inline int height = 960;
};
