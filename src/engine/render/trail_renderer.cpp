/*
 * Remembers where its node has been and turns that path into a strip that faces the camera.
 * `LateUpdate` ages, drops and adds points; `ShapeFor` rebuilds the whole mesh from them for the
 * camera it is given. Both rely on the deque running from new to old, so that ages never fall
 * towards its back.
 */
#include "engine/render/trail_renderer.h"

#include <array>

#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace {

/// The lines along the ribbon, in half widths from its middle. It fades out towards the outer two.
constexpr std::array kLanes{-1.2f, -0.6f, 0.6f, 1.2f};

}  // namespace

TrailRenderer::TrailRenderer(float width, Gradient gradient)
    : Drawable({.lit = false, .blend = Blend::Transparent, .twoSided = true}),
      width(width),
      gradient(std::move(gradient)) {}

void TrailRenderer::LateUpdate() {
  for (Point& point : points) point.age += Time::Delta();
  while (!points.empty() && points.back().age > time) points.pop_back();
  const Vec3 here = GetNode().Position();
  if (points.empty() || points.front().position != here) points.push_front({here, 0});
}

Drawable::Shape TrailRenderer::ShapeFor(const Mat4& cameraToWorld) {
  ribbon.Clear();
  const Vec3 eye(cameraToWorld[3]);
  for (std::size_t i = 0; points.size() > 1 && i < points.size(); ++i) {
    const auto [position, age] = points[i];
    const Vec3 along = points[i == 0 ? 0 : i - 1].position - points[std::min(i + 1, points.size() - 1)].position;
    const Vec3 across = glm::cross(along, position - eye);
    // With the oldest point at 0.2 s, one aged 0.05 s has a share of 0.25 and keeps three quarters
    // of the width.
    const float share = age / std::max(points.back().age, 1e-6f);
    const Vec3 side = across * (width / 2 * (1 - share) / std::max(glm::length(across), 1e-9f));
    const Color color = gradient.At(share);
    for (const float offset : kLanes) {
      ribbon.vertices.push_back(
          {.position = position + side * offset, .color = std::abs(offset) < 1 ? color : Color::Clear()});
      if (i == 0 || offset == kLanes.front()) continue;
      const auto last = static_cast<std::uint32_t>(ribbon.vertices.size() - 1);
      const auto before = static_cast<std::uint32_t>(last - kLanes.size());
      // Two triangles join this lane and the one before it to the previous point's: vertex 5 gives
      // 0, 1, 5 and 0, 5, 4.
      ribbon.indices.insert(ribbon.indices.end(), {before - 1, before, last, before - 1, last, last - 1});
    }
  }
  return {ribbon, Mat4(1)};
}
