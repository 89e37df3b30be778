/*
 * Moves pictures between bitmaps and PNG or SVG data by way of SDL surfaces. The surfaces hold
 * straight alpha and a bitmap holds multiplied colours, so reading ends with Premultiplied and
 * saving passes through Straight. The loaders hand their surface on unchecked, because TakeSurface
 * turns a null one into an exception.
 */
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/render/bitmap.h"
#include "engine/render/surface.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(std::string_view action, std::string_view what) {
  // SDL keeps only its latest error, so this must run before another SDL call can replace the
  // message.
  throw std::runtime_error(fmt::format("Cannot {} {}: {}", action, what, SDL_GetError()));
}

Bitmap ReadSvg(SDL_RWops* source, int width, int height, std::string_view what) {
  if (!source) Fail("read", what);
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
  // The SVG loader leaves the stream open. Closing it before the result is checked also covers a
  // drawing that fails to load.
  SDL_RWclose(source);
  return TakeSurface(surface, what);
}

Pixel Premultiplied(Pixel pixel) {
  const auto scale = [&](int part) { return static_cast<std::uint8_t>((part * pixel.a + 127) / 255); };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel Straight(Pixel pixel) {
  // An alpha of 0 would divide by zero, and at 255 both forms are equal.
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  // Rounds down, so a round trip may lose a step: 200 at alpha 128 is stored as 100 and comes back
  // as 199.
  const auto scale = [&](int part) { return static_cast<std::uint8_t>(std::min(255, part * 255 / pixel.a)); };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel* Row(const Surface& surface, int y) {
  // Steps by the pitch in bytes, since SDL may pad a row beyond its pixels.
  return reinterpret_cast<Pixel*>(static_cast<std::byte*>(surface->pixels) + y * surface->pitch);
}

}  // namespace

Bitmap TakeSurface(SDL_Surface* surface, std::string_view what) {
  // Takes ownership, so the caller must not free the surface; it is released on the failing path
  // too.
  const Surface original(surface, SDL_FreeSurface);
  // RGBA32 means the bytes r, g, b, a in memory on any platform, which is the layout of Pixel.
  const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
  if (!rgba) Fail("read", what);
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    std::transform(Row(rgba, y), Row(rgba, y) + rgba->w, bitmap.Data() + y * rgba->w, Premultiplied);
  }
  return bitmap;
}

Bitmap Bitmap::FromSvg(std::string_view svg, int width, int height) {
  // SDL reads the text in place without a copy, which suffices because the drawing is finished
  // before this returns.
  return ReadSvg(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), width, height, "a drawing");
}

Bitmap Bitmap::LoadSvg(const std::filesystem::path& file, int width, int height) {
  return ReadSvg(SDL_RWFromFile(file.c_str(), "rb"), width, height, file.string());
}

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) { return TakeSurface(IMG_Load(file.c_str()), file.string()); }

void Bitmap::SavePng(const std::filesystem::path& file) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) Fail("write", file.string());
  for (int y = 0; y < height; ++y) std::transform(&At(0, y), &At(0, y) + width, Row(surface, y), Straight);
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("write", file.string());
}
