/*
 * Converts between screen pixels and the world for one view. Both directions rest on the same
 * PixelRect and Projection, so a ray cast through the screen point of a visible world point leads
 * back to that point.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/screen.h"
#include "engine/scene/node.h"

Rect Camera::PixelRect() const {
  const Rect stage = Screen::Stage();
  // Rounding the edges, not the size, lets neighbouring viewports meet without a gap.
  const Vec2 low = glm::round(stage.Min() + stage.Size() * viewport.Min());
  // On a stage 101 pixels wide from 0, two halves both round their shared edge from 50.5 to 51,
  // and get widths of 51 and 50.
  const Vec2 high = glm::round(stage.Min() + stage.Size() * viewport.Max());
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Camera::Owns(Vec2 screenPoint) const { return PixelRect().Contains(screenPoint); }

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
  const Rect area = PixelRect();
  // Runs from -1 to 1 across the viewport: a quarter of the way along gives -0.5.
  const Vec2 clip = (screenPoint - area.Min()) / area.Size() * 2.0f - 1.0f;
  // Clip w equals the depth, so this 2 by 2 corner alone maps x and y at depth 1 to the screen,
  // roll included. Its inverse gives the ray's sideways slope for one unit forward.
  const Vec2 slope = glm::inverse(glm::mat2(Projection(area.width / area.height))) * clip;
  const Mat4 toWorld = CameraToWorld();
  return {Vec3(toWorld[3]), glm::normalize(Vec3(toWorld * Vec4(slope, 1, 0)))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
  const Rect area = PixelRect();
  const Vec4 clip = Projection(area.width / area.height) * (glm::inverse(CameraToWorld()) * Vec4(worldPoint, 1));
  // Behind the camera the negative w mirrors the point, and at depth 0 there is no finite result,
  // so x and y count only where z is positive.
  const Vec2 share = Vec2(clip) / clip.w / 2.0f + 0.5f;
  return {area.Min() + share * area.Size(), clip.w};
}

Mat4 Camera::CameraToWorld() const {
  return glm::translate(Mat4(1), GetNode().Position()) * glm::mat4_cast(GetNode().Rotation());
}

Mat4 Camera::Projection(float aspect) const {
  // The roll turns camera space before the aspect is applied, so a quarter turn does not stretch
  // the picture.
  return glm::rotate(glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane), glm::radians(roll),
                     Vec3(0, 0, 1));
}

Camera& AddCamera(Node& parent, Vec3 position, Vec3 target, float fieldOfView) {
  Node& node = parent.AddChild("Camera");
  node.localPosition = position;
  node.localRotation = LookRotation(target - position);
  return node.Add<Camera>(fieldOfView);
}
