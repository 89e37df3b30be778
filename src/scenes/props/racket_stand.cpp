#include "scenes/props/racket_stand.h"

#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/ui/control.h"
#include "match/models/check_model_move.h"
#include "match/models/racket_model_manager.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/theme.h"
#include "scenes/props/framed_set.h"
#include "scenes/props/racket_mesh.h"

namespace {

/// Hands a touch to the turntable as soon as it comes down.
class TurntableGrip : public Control {
 public:
  explicit TurntableGrip(CheckModelMove& turntable) : turntable(turntable) {}

 private:
  void OnPress(Vec2) override { turntable->FlickCheck(); }

  Ref<CheckModelMove> turntable;
};

/// A camera that sees this much of the height at the origin, from a little above.
Camera& AddCameraSeeing(Node& set, float height, float raise = 0) {
  constexpr float kDistance = 0.8f;
  return AddCamera(set, {0, raise, -kDistance}, {}, 2 * std::atan(height / 2 / kDistance) * kRadToDeg);
}

/// Lifts a dark or locked racket off the dark screen.
void AddGlow(Node& set, float width) {
  Node& glow = set.AddChild("Glow");
  glow.localPosition = {0, -0.01f, 0.1f};
  glow.Add<SpriteRenderer>(SoftDot(), Vec2(width), SpriteRenderer::Facing::Camera).material.color =
      Theme::kSky.WithAlpha(0.5f);
}

void AddPlinth(Node& set) {
  Mesh plinth =
      shapes::Lathe({{0.078f, 0}, {0.078f, 0.007f}, {0.07f, 0.014f}, {0.06f, 0.014f}}, 40).Paint(Theme::kSlate);
  plinth.Add(shapes::Lathe({{0.06f, 0.014f}, {0.053f, 0.014f}}, 40).Paint(Theme::kSky));
  plinth.Add(shapes::Lathe({{0.053f, 0.014f}, {0, 0.014f}}, 40).Paint(Theme::kSlate.Shaded(1.3f)));
  set.AddChild("Plinth").Add<MeshRenderer>(plinth.Move({0, -0.14f, 0}), Material{.gloss = 0.6f});
}

}  // namespace

CheckModelMove& AddRacketStand(Node& frame, Vec2 size, float tilt) {
  Node& set = AddFramedSet(frame, size);
  const bool upright = tilt == 0;
  const float height = upright ? 0.32f : Lerp(0.19f, 0.29f, std::cos(tilt * kDegToRad));
  AddCameraSeeing(set, height, upright ? 0.08f : 0).roll = -tilt;
  AddGlow(set, 1.2f * height * std::min(size.x / size.y, 1.f));
  if (upright) AddPlinth(set);

  Node& table = set.AddChild("Turntable");
  table.SetLocalEuler({0, -25, 0});
  auto& turntable = table.Add<CheckModelMove>();
  const float middle = upright ? 0.018f : 0;
  turntable.racketModelParent = table.AddChild("RacketModel");
  turntable.shakePos = {0, middle + kRacketMiddle, 0};
  turntable.penPos = {0, middle - kRacketMiddle - RacketModelManager::kPenRaise, 0};
  // It lingers on the faces and hurries past the edge, where there is little to see.
  EachFrame(table, [&table, &turntable] {
    turntable.addRotation = 0.4f + 3.5f * std::pow(std::sin(table.LocalEuler().y * kDegToRad), 4.f);
  });

  Node& grip = frame.AddChild("FlickCheck");
  grip.size = size;
  grip.Add<TurntableGrip>(turntable);
  return turntable;
}

Node& AddRacketShowcase(Node& frame, Vec2 size) {
  Node& set = AddFramedSet(frame, size);
  AddCameraSeeing(set, 0.28f);
  Node& holder = set.AddChild("RacketModel");
  holder.SetLocalEuler({0, 0, -24});

  const Curve yaw{
      {0, 20}, {0.28f, -24, Ease::InOut}, {0.56f, 22, Ease::InOut}, {0.8f, -30, Ease::InOut}, {1, 380, Ease::InOut}};
  const auto pose = [&holder, yaw](float t) {
    holder.localPosition.y = 0.008f * Swell(3 * t) - 0.004f;
    for (const auto& model : holder.Children()) {
      // Whichever way up the model was put in, it turns about its handle with its middle in the middle.
      const float upsideDown = (model->localRotation * Vec3(0, 1, 0)).y < 0 ? 180 : 0;
      model->SetLocalEuler({0, yaw(t), upsideDown});
      model->localPosition = model->localRotation * Vec3(0, kRacketMiddle, 0);
    }
  };
  set.Add<Animator>(Animator::Clock::Unscaled).State("Sway", 9, pose).Loop();
  return holder;
}
