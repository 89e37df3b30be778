#pragma once

#include <functional>
#include <list>
#include <unordered_map>

#include "engine/ui/paint/atlas.h"

/// Keeps rasterised glyphs and sprites on textures. When they are full it forgets everything and starts again.
class PictureCache {
 public:
  /// What a picture shows, and in which size or style.
  struct Key {
    const void* source;
    std::uint64_t variant;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Patch patch;
    Vec2 corner;  ///< Of a glyph: its bottom left from the pen.
  };

  /// `beforeClearing` must draw whatever still refers to the patches given out so far.
  explicit PictureCache(std::function<void()> beforeClearing);

  const Entry* Find(Key key) const;
  const Entry& Add(Key key, const Bitmap& picture, Vec2 corner = {});
  /// Plain white, so that flat shapes can be drawn together with text.
  const Patch& White() const { return white; }
  void Clear();

 private:
  struct Hash {
    std::size_t operator()(Key key) const {
      return std::hash<const void*>()(key.source) ^ key.variant * 0x9E3779B97F4A7C15;
    }
  };
  Patch AddShared(const Bitmap& picture);
  Patch AddAlone(const Bitmap& picture);

  std::function<void()> beforeClearing;
  Atlas shared;
  std::list<Atlas> alone;
  int alonePixels = 0;
  Patch white;
  std::unordered_map<Key, Entry, Hash> entries;
};
