#pragma once

#include <memory>

#include "engine/render/gl.h"

namespace gl {

/// The order of a picture's rows in the driver's memory: textures begin at the top, the window at the bottom.
enum class Rows { TopFirst, BottomFirst };

/// A picture that is drawn into and then used as a texture.
class Target : Owner {
 public:
  explicit Target(glm::ivec2 size);
  ~Target();
  /// One from the pool, with whatever it held before.
  static std::shared_ptr<Target> Borrow(glm::ivec2 size);

  glm::ivec2 Size() const { return size; }
  GLuint TextureName() const { return image.Name(); }
  /// Sends the following draw calls here.
  void DrawInto() const;
  /// Draws this picture over the whole viewport of a destination with that row order.
  void FillViewport(Rows destination) const;

 private:
  glm::ivec2 size;
  Image image;
  GLuint framebuffer = 0;
};

/// A picture with depth and several samples a pixel, which is what makes edges smooth.
class SampledTarget : Owner {
 public:
  explicit SampledTarget(glm::ivec2 size);
  ~SampledTarget();
  static std::shared_ptr<SampledTarget> Borrow(glm::ivec2 size);

  glm::ivec2 Size() const { return size; }
  void DrawInto() const;
  /// Averages the samples into a target of the same size.
  void Resolve(const Target& into) const;

 private:
  glm::ivec2 size;
  GLuint framebuffer = 0;
  GLuint storage[2] = {};
};

/// Frees the pooled targets that the last picture did not use.
void TrimTargetPools();

/// Puts back, at the end of its life, the state that drawing into a target changes.
class SavedState : Owner {
 public:
  SavedState();
  ~SavedState();

 private:
  GLint framebuffer = 0;
  GLint program = 0;
  GLint viewport[4] = {};
  bool blend = glIsEnabled(GL_BLEND);
  bool scissor = glIsEnabled(GL_SCISSOR_TEST);
};

}  // namespace gl
