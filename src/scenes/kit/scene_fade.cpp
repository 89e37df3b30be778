/*
 * Builds a hidden canvas that takes touches while shown, with a dark veil whose group is handed to
 * the fade as its image.
 */
#include "scenes/kit/scene_fade.h"

#include "engine/ui/canvas.h"
#include "scenes/kit/page.h"

SceneChangeEffect::FadeCanvasGroup& BuildSceneFade(Node& root) {
  Node& canvas = AddCanvas(root, CanvasOrder::kFade);
  canvas.Hide();
  canvas.Add<HitArea>();
  Node& veil = Fill(AddBox(canvas, {}, Theme::kNight, 0).GetNode());

  auto& fade = canvas.Add<SceneChangeEffect::FadeCanvasGroup>();
  fade.image = veil.Add<CanvasGroup>();
  fade.speed = 1.f / 12;
  return fade;
}
