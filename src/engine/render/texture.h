#pragma once

#include <functional>
#include <memory>

#include "engine/render/bitmap.h"

/// How a texture is read.
struct Sampling {
  bool repeat = false;   ///< Coordinates outside 0 to 1 wrap round instead of stretching the border.
  bool mipmaps = false;  ///< Stays calm when drawn much smaller than it is.
};

/// A shared handle to a picture that can be drawn, with premultiplied alpha and (0, 0) at its top left. Nothing
/// reaches the graphics driver before the first drawing, so scenes can be built without one. An empty handle draws as
/// plain white.
class Texture {
 public:
  /// Where a texture's pixels come from.
  class Source {
   public:
    virtual ~Source() = default;
    /// Brings the pixels up to date and returns the driver's name for them. Leaves the drawing state as it was, but
    /// for the bound texture.
    virtual unsigned Prepare() = 0;
    /// In pixels, once prepared.
    virtual glm::ivec2 Size() const = 0;
    virtual void Write(int /*x*/, int /*y*/, const Bitmap& /*patch*/) {}
  };

  Texture() = default;
  explicit Texture(Bitmap bitmap, Sampling sampling = {});
  explicit Texture(std::shared_ptr<Source> source) : source(std::move(source)) {}
  /// A texture whose pixels are made only when it is first drawn.
  static Texture Painted(std::function<Bitmap()> paint, Sampling sampling = {});

  /// Replaces the pixels under `patch`, whose top left corner goes to (x, y). For atlases, which have no mipmaps.
  void Write(int x, int y, const Bitmap& patch) const;
  /// Makes this the texture of the following draw calls. For the engine's painters.
  void Bind() const;
  /// In pixels; makes them first if need be. For the engine's painters.
  glm::ivec2 Size() const;

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Texture&) const = default;
  /// The same for all handles to one picture; for sorting and maps.
  const void* Id() const { return source.get(); }

 private:
  std::shared_ptr<Source> source;
};
