#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/ui/fonts.h"

/// One character of a shaped text.
struct ShapedGlyph {
  char32_t character = 0;
  std::uint32_t index = 0;  ///< In the typeface; 0 draws nothing.
  float advance = 0;        ///< In ems, kerning included.
};

/// A glyph's pixels, and where their bottom left corner lies from the pen.
struct GlyphPicture {
  Bitmap bitmap;
  Vec2 corner;
};

/// An installed font, opened on first use and read straight from its mapped file.
class Typeface {
 public:
  static Typeface& Of(FontFace face);
  static Typeface& Emoji();
  ~Typeface();

  bool Has(char32_t character) const;

  /// Exactly one glyph for each character; those that the font lacks become a replacement mark.
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;

  /// `shift` moves the glyph right by a fraction of a pixel.
  GlyphPicture Rasterise(std::uint32_t index, float pixelSize, bool italic, float shift);

  /// The colour picture of an emoji sequence, at the one size that the font holds; empty when it has none.
  Bitmap RasteriseEmoji(std::u32string_view sequence);

 private:
  struct Handles;
  Typeface(const char* path, int faceIndex);

  std::unique_ptr<Handles> handles;
};
