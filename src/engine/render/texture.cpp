/*
 * Delays painting and uploading until a texture is bound or measured, both of which prepare its
 * source first. Handles share that source, so one upload serves them all. Writes are queued as
 * copies and reach the driver at the next preparation.
 */
#include "engine/render/texture.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/render/gl.h"

namespace {

/// Pixels that are made on the processor and handed to the driver once.
class PaintedSource : public Texture::Source {
 public:
  PaintedSource(std::function<Bitmap()> paint, Sampling sampling) : paint(std::move(paint)), sampling(sampling) {}

  unsigned Prepare() override {
    if (!image) Upload(paint());
    // Patches follow the upload, so those written before the first drawing land on top of the
    // painted pixels. Taking the queue out leaves it empty, and each patch is sent once.
    for (const auto& [x, y, pixels] : std::exchange(patches, {})) {
      glBindTexture(GL_TEXTURE_2D, image->Name());
      glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                      pixels.Data());
    }
    return image->Name();
  }

  glm::ivec2 Size() const override { return size; }

  void Write(int x, int y, const Bitmap& patch) override { patches.push_back({x, y, patch}); }

 private:
  struct Patch {
    int x, y;
    Bitmap pixels;
  };

  void Upload(Bitmap bitmap) {
    // The painter has done its work, and letting go of it frees whatever it captured.
    paint = nullptr;
    size = {bitmap.Width(), bitmap.Height()};
    image.emplace(sampling);
    UploadLevel(0, bitmap);
    // Halving here spares a software driver from compiling a shader for it, which would delay the first picture.
    for (int level = 1; sampling.mipmaps && bitmap.Width() * bitmap.Height() > 1; ++level) {
      // Goes on until one pixel is left, since GL treats a mipmapped texture with missing levels
      // as incomplete.
      bitmap = bitmap.Halved();
      UploadLevel(level, bitmap);
    }
  }

  static void UploadLevel(int level, const Bitmap& bitmap) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Data());
  }

  std::function<Bitmap()> paint;
  Sampling sampling;
  glm::ivec2 size;
  std::optional<gl::Image> image;
  std::vector<Patch> patches;
};

}  // namespace

Texture::Texture(Bitmap bitmap, Sampling sampling)
    : Texture(Painted([bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); }, sampling)) {}

Texture Texture::Painted(std::function<Bitmap()> paint, Sampling sampling) {
  return Texture(std::make_shared<PaintedSource>(std::move(paint), sampling));
}

void Texture::Write(int x, int y, const Bitmap& patch) const {
  if (source && !patch.Empty()) source->Write(x, y, patch);
}

glm::ivec2 Texture::Size() const {
  // Matches the single white pixel that an empty handle draws with.
  if (!source) return {1, 1};
  source->Prepare();
  return source->Size();
}

void Texture::Bind() const {
  static const Texture white(Bitmap(1, 1, {255, 255, 255, 255}));
  // Preparing may bind other textures, so the binding comes after it.
  glBindTexture(GL_TEXTURE_2D, (source ? source : white.source)->Prepare());
}
