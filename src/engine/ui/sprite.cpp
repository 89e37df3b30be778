/*
 * Turns a name into a shared source record and, at drawing time, a source and a pixel size into a
 * patch. Svg and Emoji file their sources in one static map, and sprites hold plain pointers into
 * it. PatchFor asks the painter's picture cache first and rasterises on a miss, where an emoji is
 * cropped to its ink and reduced by averaging.
 */
#include "engine/ui/sprite.h"

#include <map>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/fault.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/text/typeface.h"
#include "engine/ui/text/utf8.h"

struct Sprite::Source {
  std::filesystem::path file;
  std::u32string emoji;
};

namespace {

constexpr int kLargestSide = 4000;

/// The part of a bitmap that is not clear, in its own pixels.
Extent InkOf(const Bitmap& bitmap) {
  Extent ink;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (bitmap.At(x, y).a > 0) ink.Include(Extent{Vec2(x, y), Vec2(x + 1, y + 1)});
    }
  }
  return ink;
}

Pixel MeanOver(const Bitmap& bitmap, Extent area) {
  // Keeps the loops inside the bitmap when rounding puts a corner slightly past its edge.
  area = area.Within({{0, 0}, Vec2(bitmap.Width(), bitmap.Height())});
  Vec4 sum(0);
  for (int y = static_cast<int>(area.min.y); static_cast<float>(y) < area.max.y; ++y) {
    for (int x = static_cast<int>(area.min.x); static_cast<float>(x) < area.max.x; ++x) {
      const Vec2 overlap = area.Within({Vec2(x, y), Vec2(x + 1, y + 1)}).Size();
      const Pixel pixel = bitmap.At(x, y);
      // Pixels count by the area they share: from x = 1.5 to 3, half of pixel 1 and all of pixel
      // 2, divided by the width of 1.5.
      sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a) * overlap.x * overlap.y;
    }
  }
  const glm::u8vec4 mean = glm::round(sum / (area.Size().x * area.Size().y));
  return {mean.r, mean.g, mean.b, mean.a};
}

/// The font holds each emoji at one size only, with a margin around it.
Bitmap EmojiWithin(std::u32string_view sequence, Vec2 room) {
  const Bitmap whole = Typeface::Emoji().RasteriseEmoji(sequence);
  const Extent ink = InkOf(whole);
  // Without any visible pixel the extent stays inverted, so this returns before its size is used
  // as a divisor.
  if (ink.min.x > ink.max.x) return {};
  // The cap of 1 means an emoji is never enlarged. Ink of 100 by 50 in a room of 40 by 40 gets
  // 0.4, so 40 by 20.
  const float scale = std::min({room.x / ink.Size().x, room.y / ink.Size().y, 1.f});
  const Vec2 size = glm::max(glm::round(ink.Size() * scale), 1.f);
  Bitmap reduced(static_cast<int>(size.x), static_cast<int>(size.y));
  for (int y = 0; y < reduced.Height(); ++y) {
    for (int x = 0; x < reduced.Width(); ++x) {
      reduced.At(x, y) = MeanOver(whole, {ink.At(Vec2(x, y) / size), ink.At(Vec2(x + 1, y + 1) / size)});
    }
  }
  return reduced;
}

}  // namespace

Sprite Sprite::Svg(std::string_view asset) {
  Source& source = Named(asset);
  // Looked up now, so that a missing file is noticed even where nothing is drawn.
  if (source.file.empty()) source.file = Assets::Path(asset);
  return Sprite(&source);
}

Sprite Sprite::Emoji(std::string_view sequence) {
  Source& source = Named(sequence);
  source.emoji = Utf8::Decode(sequence);
  return Sprite(&source);
}

Sprite::Source& Sprite::Named(std::string_view name) {
  static std::map<std::string, Source> sources;
  // A new name gets an empty record. A std::map keeps its elements in place as it grows, so
  // pointers to them stay valid.
  return sources[std::string(name)];
}

Patch Sprite::PatchFor(Painter& painter, glm::ivec2 pixels) const {
  if (!source) return {.texture = &texture, .pixels = texture.Size()};
  pixels = glm::clamp(pixels, 1, kLargestSide);
  // Both sides are at most 4000 after clamping, so each fits in 16 bits and different sizes cannot
  // share a key.
  const PictureCache::Key key{source, static_cast<std::uint64_t>(pixels.x << 16 | pixels.y)};
  if (const auto* cached = painter.Pictures().Find(key)) return cached->patch;

  // A picture that cannot be read is reported once and then stays empty.
  Bitmap picture;
  Guarded([&] {
    picture =
        source->file.empty() ? EmojiWithin(source->emoji, pixels) : Bitmap::LoadSvg(source->file, pixels.x, pixels.y);
  });
  return painter.Pictures().Add(key, picture).patch;
}
