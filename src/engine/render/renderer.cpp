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

CameraImage WithEffects(CameraImage image, const Node& cameraNode) {
  for (const auto& component : cameraNode.Components()) {
    auto* effect = dynamic_cast<ImageEffect*>(component.get());
    if (effect && effect->IsEnabled()) image = effect->Apply(image);
  }
  return image;
}

void DrawCamera(const Cast& cast, const Camera& camera) {
  const Rect area = camera.PixelRect();
  if (area.IsEmpty()) return;
  const auto target = gl::Target::Borrow(area.Size());
  cast.Film(camera, *target);
  const CameraImage image = WithEffects(CameraImage(target), camera.GetNode());
  DrawIntoWindow(area);
  image.Pixels().FillViewport(gl::Rows::BottomFirst);
}

}  // namespace

void Renderer::Draw() {
  Window::EnsureOffscreen();
  ++gl::pictureNumber;
  gl::drawCalls = 0;
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_SCISSOR_TEST);
  DrawIntoWindow(Screen::Stage());
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  Ui::DrawBackdrops();

  Cast cast;
  cast.Gather(World::Get().SceneRoot());
  cast.Gather(World::Get().PersistentRoot());
  for (const Camera* camera : cast.Cameras()) DrawCamera(cast, *camera);

  DrawIntoWindow(Screen::Stage());
  Ui::DrawOverlays();
  gl::TrimTargetPools();
}

void Renderer::Finish() { glFinish(); }

Bitmap Renderer::Capture() {
  Draw();
  Bitmap picture(Screen::Width(), Screen::Height());
  glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
  picture.FlipRows();
  return picture;
}

int Renderer::DrawCalls() { return gl::drawCalls; }
