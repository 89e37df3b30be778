/*
 * Reports the size of a camera's picture and redraws it at another size into a borrowed target.
 */
#include "engine/render/image_effect.h"

#include "engine/render/target.h"

int CameraImage::Width() const { return target->Size().x; }

int CameraImage::Height() const { return target->Size().y; }

CameraImage CameraImage::Resampled(int width, int height) const {
  const std::shared_ptr<gl::Target> copy = gl::Target::Borrow({width, height});
  copy->DrawInto();
  // With blending on, see-through pixels would mix with what the target holds instead of replacing
  // it.
  glDisable(GL_BLEND);
  target->FillViewport(gl::Rows::TopFirst);
  return CameraImage(copy);
}
