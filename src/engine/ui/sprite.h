#pragma once

#include <string_view>

#include "engine/render/texture.h"

class Painter;
struct Patch;

/// A cheap handle to a picture. Nothing is read until it is drawn, and then at the size that it has on screen.
class Sprite {
 public:
  /// No picture.
  Sprite() = default;
  Sprite(Texture texture) : texture(std::move(texture)) {}
  /// An SVG file by its path under the assets, such as "art/icons/heart.svg".
  static Sprite Svg(std::string_view asset);
  /// A colour emoji, such as a flag, by its UTF-8 sequence.
  static Sprite Emoji(std::string_view sequence);

  explicit operator bool() const { return source || texture; }
  bool operator==(const Sprite&) const = default;

  /// The picture in its own proportions; unless it is a texture, as large as fits in `pixels`.
  Patch PatchFor(Painter& painter, glm::ivec2 pixels) const;

 private:
  struct Source;
  explicit Sprite(const Source* source) : source(source) {}
  static Source& Named(std::string_view name);

  const Source* source = nullptr;
  Texture texture;
};
