/*
 * Shows the landing mark at a given place, and fades it out in short steps.
 */
#include "match/ball/bound_mark.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

namespace {

constexpr float kFadeSteps[] = {0.3f, 0.1f, 0};

}  // namespace

void BoundMark::ShowAt(Vec3 position) {
  GetNode().SetPosition(position);
  GetNode().Show();
}

Routine BoundMark::MarkLost() {
  Color& color = GetNode().Get<SpriteRenderer>().material.color;
  for (const float alpha : kFadeSteps) {
    color.a = alpha;
    co_await Seconds(0.05f);
  }
  GetNode().Hide();
  // ShowAt leaves the colour alone, so the alpha must be back before the next landing.
  color.a = kAlpha;
}
