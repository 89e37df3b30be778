#pragma once

#include <optional>
#include <vector>

#include "engine/render/texture.h"

/// A rectangle of a texture.
struct Patch {
  const Texture* texture = nullptr;
  Vec2 bottomLeft{0, 1}, topRight{1, 0};
  Vec2 pixels{0, 0};

  /// The texture coordinates of a place given from (0, 0) at the bottom left to (1, 1).
  Vec2 At(Vec2 share) const { return bottomLeft + (topRight - bottomLeft) * share; }
};

/// One texture that glyphs and small pictures share, filled shelf by shelf.
class Atlas {
 public:
  explicit Atlas(glm::ivec2 size);

  /// The room that a picture takes beyond its own size, on each side.
  static constexpr int kBorder = 1;

  glm::ivec2 Size() const { return size; }
  /// Gives nothing when there is no room left.
  std::optional<Patch> Add(const Bitmap& picture);
  void Clear() { shelves.clear(); }

 private:
  struct Shelf {
    int y, height, used;
  };
  std::optional<glm::ivec2> Allocate(glm::ivec2 cell);

  glm::ivec2 size;
  Texture texture;
  std::vector<Shelf> shelves;
};
