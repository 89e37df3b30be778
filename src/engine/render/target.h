#pragma once

#include <memory>

#include "engine/render/gl.h"

namespace gl {

/// The order of a picture's rows in the driver's memory: textures begin at the top, the window at the bottom.
enum class Rows { TopFirst, BottomFirst };

/// A picture that is drawn into, with depth, and then used as a texture.
class Target : Owner {
 public:
  explicit Target(glm::ivec2 size);
  ~Target();
  /// One from the pool, with whatever it held before. Making them anew for each picture would be slow.
  static std::shared_ptr<Target> Borrow(glm::ivec2 size);
  /// Frees the pooled targets that the current picture has not borrowed.
  static void TrimPool();

  glm::ivec2 Size() const { return size; }
  GLuint TextureName() const { return image.Name(); }
  /// Sends the following draw calls here.
  void DrawInto() const;
  /// Keeps only the pixels, which halves the memory; nothing more can be drawn into it.
  void Seal();
  /// Draws this picture over the whole viewport of a destination with that row order.
  void FillViewport(Rows destination) const;

 private:
  glm::ivec2 size;
  Image image;
  GLuint framebuffer = 0;
  GLuint depth = 0;
};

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
