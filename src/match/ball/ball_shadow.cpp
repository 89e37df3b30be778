/*
 * Keeps the shadow on the surface below the ball, sizing and colouring it anew each frame.
 */
#include "match/ball/ball_shadow.h"

#include "engine/render/mesh_renderer.h"
#include "match/ball/ball_base.h"
#include "match/ball/table_surface.h"

namespace {

constexpr float kSmallestSize = 0.05f;

}  // namespace

void BallShadow::Start() { sprite = GetNode().Get<SpriteRenderer>(); }

void BallShadow::LateUpdate() {
  Node& shadow = GetNode();
  const Vec3 above = ball->Position();
  const float floor = MarkHeightAt(above);
  shadow.SetPosition({above.x, floor, above.z});
  // With a startSize of 0.5, a ball 0.2 above the surface gives 0.3; from 0.45 upwards the size
  // stays at 0.05.
  shadow.localScale = Vec3(std::clamp(startSize - (above.y - floor), kSmallestSize, startSize));

  const bool isInside = std::abs(above.x) <= sidePosition && std::abs(above.z) <= lengthPosition && above.y > floor;
  // Over a gap there is no table height, so outColor shows even inside the rectangle.
  sprite->material.color = isInside && TableHeightAt(above) ? inColor : outColor;
}
