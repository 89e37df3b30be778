/*
 * Composes one picture in a fixed order: clear, interface backdrops, cameras, interface overlays.
 * Cameras draw straight into the window or go through a pooled target and their image effects
 * first. The picture number ties the steps together, since the pool keeps only targets borrowed
 * under the current one.
 */
#include "engine/render/renderer.h"

#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/cast.h"
#include "engine/render/image_effect.h"
#include "engine/render/target.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace {

void DrawIntoWindow(const Rect& area) {
  const glm::ivec2 corner = area.Min(), size = area.Size();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(corner.x, corner.y, size.x, size.y);
  glEnable(GL_BLEND);
}

std::vector<ImageEffect*> EffectsOn(const Node& node) {
  std::vector<ImageEffect*> effects;
  for (const auto& component : node.Components()) {
    auto* effect = dynamic_cast<ImageEffect*>(component.get());
    if (effect && effect->IsEnabled()) effects.push_back(effect);
  }
  return effects;
}

void DrawCamera(const Cast& cast, const Camera& camera) {
  const Rect area = camera.PixelRect();
  if (area.IsEmpty()) return;
  const std::vector<ImageEffect*> effects = EffectsOn(camera.GetNode());
  // Straight into the window where possible: a copy costs a third as much as the whole match.
  if (effects.empty() && camera.background.a == 0) {
    DrawIntoWindow(area);
    return cast.Film(camera, area.Size());
  }
  const auto target = gl::Target::Borrow(area.Size());
  cast.Film(camera, *target);
  CameraImage image(target);
  // Each effect receives the result of the one before, in the order of the node's components.
  for (ImageEffect* effect : effects) image = effect->Apply(image);
  DrawIntoWindow(area);
  image.Pixels().FillViewport(gl::Rows::BottomFirst);
}

void DrawCameras() {
  Cast cast;
  cast.Gather(World::Get().SceneRoot());
  cast.Gather(World::Get().PersistentRoot());
  // Each camera gets a nearer slice of the depth buffer than the one before, which saves clearing it in between.
  const float slice = 1.f / static_cast<float>(std::max<std::size_t>(cast.Cameras().size(), 1));
  float far = 1;
  for (const Camera* camera : cast.Cameras()) {
    // With two cameras the first gets 0.5 to 1 and the second 0 to 0.5.
    glDepthRangef(far - slice, far);
    DrawCamera(cast, *camera);
    far -= slice;
  }
  glDepthRangef(0, 1);
}

}  // namespace

void Renderer::Draw() {
  Window::EnsureOffscreen();
  // Must rise before anything borrows a target, because borrowing stamps the entry with this
  // number.
  ++gl::pictureNumber;
  gl::drawCalls = 0;
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // A GL clear heeds the scissor box, not the viewport, so a scissor left on would spare part of
  // the window.
  glDisable(GL_SCISSOR_TEST);
  DrawIntoWindow(Screen::Stage());
  gl::Clear(Color::Black(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Ui::DrawBackdrops();
  DrawCameras();
  // Filming a camera can leave another framebuffer or a smaller viewport set.
  DrawIntoWindow(Screen::Stage());
  Ui::DrawOverlays();
  gl::Target::TrimPool();
}

void Renderer::Finish() { glFinish(); }

Bitmap Renderer::Capture() {
  Draw();
  Bitmap picture(Screen::Width(), Screen::Height());
  glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
  // GL reads the bottom row first, while a bitmap starts at the top.
  picture.FlipRows();
  return picture;
}

int Renderer::DrawCalls() { return gl::drawCalls; }
