/*
 * Packs pictures into one fixed-size texture and hands out the texture coordinates of each. Add
 * reserves a cell through Allocate, uploads the picture with its border, and returns a patch that
 * points at the atlas's own texture, so the atlas has to outlive its patches and stay where it is.
 */
#include "engine/ui/paint/atlas.h"

#include <algorithm>

#include "engine/render/gl.h"

namespace {

/// Storage that starts unwritten.
class BlankSource : public Texture::Source {
 public:
  explicit BlankSource(glm::ivec2 size) : size(size) { glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y); }

  unsigned Prepare() override { return image.Name(); }

  glm::ivec2 Size() const override { return size; }

  void Write(int x, int y, const Bitmap& patch) override {
    glBindTexture(GL_TEXTURE_2D, image.Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.Width(), patch.Height(), GL_RGBA, GL_UNSIGNED_BYTE, patch.Data());
  }

 private:
  glm::ivec2 size;
  gl::Image image;
};

}  // namespace

Atlas::Atlas(glm::ivec2 size) : size(size), texture(std::make_shared<BlankSource>(size)) {}

std::optional<glm::ivec2> Atlas::Allocate(glm::ivec2 cell) {
  // Takes the first shelf that is high enough without wasting much: a cell 20 high accepts shelves
  // from 20 to 34.
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
    return cell.y <= candidate.height && candidate.height <= cell.y * 3 / 2 + 4 && candidate.used + cell.x <= size.x;
  });
  if (shelf == shelves.end()) {
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + cell.y > size.y || cell.x > size.x) return {};
    // Rounding up to a multiple of 4, as from 22 to 24, lets cells of slightly different heights
    // share a shelf.
    shelf = shelves.insert(shelf, {y, std::min((cell.y + 3) / 4 * 4, size.y - y), 0});
  }
  shelf->used += cell.x;
  return glm::ivec2(shelf->used - cell.x, shelf->y);
}

std::optional<Patch> Atlas::Add(const Bitmap& picture) {
  const glm::ivec2 pixels(picture.Width(), picture.Height());
  const glm::ivec2 cell = pixels + 2 * kBorder;
  const std::optional<glm::ivec2> corner = Allocate(cell);
  if (!corner) return {};

  // The clear border goes up with the picture, so that what lay here before never bleeds into it.
  Bitmap bordered(cell.x, cell.y);
  bordered.Draw(picture, kBorder, kBorder);
  texture.Write(corner->x, corner->y, bordered);

  // Coordinates leave the border out, and the patch's bottom takes the larger v because rows count
  // downwards.
  const Vec2 topLeft = Vec2(*corner + kBorder) / Vec2(size);
  const Vec2 bottomRight = Vec2(*corner + kBorder + pixels) / Vec2(size);
  return Patch{&texture, {topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}, pixels};
}
