#pragma once

#include <cmath>
#include <limits>

#include "engine/core/math.h"

/// An upright rectangle by its corners; empty until it includes a point.
struct Extent {
  Vec2 min{std::numeric_limits<float>::max()};
  Vec2 max{std::numeric_limits<float>::lowest()};

  static Extent Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  /// From (0, 0) at the bottom left to (1, 1).
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Extent& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Extent Grown(float margin) const { return {min - margin, max + margin}; }
  Extent Within(const Extent& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  void Include(Vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Include(const Extent& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  bool operator==(const Extent&) const = default;
};

/// A map of the plane: where its two axes and its origin go.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0, 0};

  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
  }

  Extent operator()(const Extent& extent) const {
    const Vec2 size = extent.Size();
    return Extent::Around((*this)(extent.Center()), glm::abs(x) * size.x + glm::abs(y) * size.y);
  }

  float Determinant() const { return x.x * y.y - x.y * y.x; }
  /// Whether the map squashes everything into a line or a point, and so has no inverse.
  bool IsFlat() const { return !(std::abs(Determinant()) > 1e-8f); }
  Affine Inverse() const {
    Affine inverse{Vec2(y.y, -x.y) / Determinant(), Vec2(-y.x, x.x) / Determinant()};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }

  Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }
  /// Whether the axes stay on the screen's, mirrored or not, so that edges can sit on whole pixels.
  bool IsUpright() const { return std::abs(x.y) + std::abs(y.x) < 1e-4f; }

  /// The nearby rectangle whose edges this map puts on whole pixels. With `keepShape`, equal sides stay equal.
  Extent Snapped(const Extent& area, bool keepShape) const {
    if (!IsUpright()) return area;
    const Extent pixels = (*this)(area);
    const Vec2 size =
        glm::max(keepShape ? glm::round(pixels.Size()) : glm::round(pixels.max) - glm::round(pixels.min), 1.f);
    const Vec2 corner = glm::floor(pixels.Center() - size / 2.f + 0.501f);
    return Inverse()(Extent{corner, corner + size});
  }
};
