#include "engine/ui/paint/picture_cache.h"

#include "engine/device/screen.h"

namespace {

/// The atlas starts small, since a software renderer clears all of it before the first picture.
constexpr int kFirstAtlasSide = 1024;
constexpr int kAtlasSide = 2048;
/// A picture with a longer side gets a texture of its own.
constexpr int kLargestShared = 512;
/// How much is kept on such textures, in pictures the size of the stage.
constexpr int kStagesKeptAlone = 8;

}  // namespace

PictureCache::PictureCache(std::function<void()> beforeClearing)
    : beforeClearing(std::move(beforeClearing)), shared(glm::ivec2(kFirstAtlasSide)) {}

const PictureCache::Entry* PictureCache::Find(Key key) const {
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

const PictureCache::Entry& PictureCache::Add(Key key, const Bitmap& picture, Vec2 corner) {
  Patch patch;
  if (!picture.Empty()) {
    patch = std::max(picture.Width(), picture.Height()) > kLargestShared ? AddAlone(picture) : AddShared(picture);
  }
  return entries[key] = {patch, corner};
}

Patch PictureCache::AddShared(const Bitmap& picture) {
  if (const auto patch = shared.Add(picture)) return *patch;
  if (shared.Size().x < kAtlasSide) {
    beforeClearing();
    shared = Atlas(glm::ivec2(kAtlasSide));
  }
  Clear();
  return shared.Add(picture).value();
}

Patch PictureCache::AddAlone(const Bitmap& picture) {
  const Rect stage = Screen::Stage();
  if (static_cast<float>(alonePixels) > kStagesKeptAlone * stage.width * stage.height) Clear();
  alonePixels += picture.Width() * picture.Height();
  return alone.emplace_back(glm::ivec2(picture.Width(), picture.Height()) + 2 * Atlas::kBorder).Add(picture).value();
}

void PictureCache::Clear() {
  beforeClearing();
  entries.clear();
  alone.clear();
  alonePixels = 0;
  shared.Clear();
  white = AddShared(Bitmap(4, 4, Pixel::From(Color::White())));
}
