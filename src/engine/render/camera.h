#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

/// A perspective view along its node's z axis, drawn on a part of the stage behind the interface (or, inside a
/// `Studio`, into a texture). Screen points are pixels from the window's bottom left.
class Camera : public Component {
 public:
  explicit Camera(float fieldOfView = 60) : fieldOfView(fieldOfView) {}

  /// The viewport in screen pixels.
  Rect PixelRect() const;
  /// Whether a touch there falls on this camera's part of the screen.
  bool Owns(Vec2 screenPoint) const;
  Ray ScreenPointToRay(Vec2 screenPoint) const;
  /// The screen point in x and y, and in z the depth before the camera (negative behind it).
  Vec3 WorldToScreenPoint(Vec3 worldPoint) const;

  /// The node's place in the world, without its scale.
  Mat4 CameraToWorld() const;
  /// From the camera's space to clip space, for a picture of that width over height.
  Mat4 Projection(float aspect) const;

  float fieldOfView;  ///< Vertical, in degrees.
  float nearPlane = 0.1f;
  float farPlane = 50;
  float roll = 0;              ///< Turns the picture, in degrees: 180 for a player who sits opposite.
  Rect viewport{0, 0, 1, 1};   ///< In fractions of the stage, from its bottom left.
  int order = 0;               ///< A higher one is drawn over a lower one.
  std::uint32_t layers = ~0u;  ///< A bit for each `Node::layer` that it sees.
  Color background = Color::Clear();
};

/// Adds a child with a camera that stands at `position` and looks at `target`, both in the parent's space.
Camera& AddCamera(Node& parent, Vec3 position, Vec3 target, float fieldOfView);
