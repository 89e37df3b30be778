/*
 * Batches triangles into a flat layer and a textured layer, which Flush draws in that order under
 * one scissor. Shape and Fan drop what Shows rules out, let Admit settle the clip, and then
 * append; they flush first where joining the batch would break the painting order or need a second
 * texture. Calls belong between Begin, which reads the viewport, and End, which draws the rest.
 * Extents count from the viewport's corner, and colours are blended as premultiplied by alpha.
 */
#include "engine/ui/paint/painter.h"

#include <algorithm>

#include "engine/device/screen.h"

namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 viewport;
out vec2 uv;
out vec4 color;
void main() {
  uv = vertexUv;
  color = vertexColor;
  gl_Position = vec4(position / viewport * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFlatShader = R"(
in vec4 color;
out vec4 pixel;
void main() { pixel = color; })";

constexpr const char* kPictureShader = R"(
in vec2 uv;
in vec4 color;
uniform sampler2D picture;
out vec4 pixel;
void main() { pixel = color * texture(picture, uv); })";

/// Below this many pixels, texturing a flat shape costs less than a new batch.
constexpr float kSmallShape = 8000;

Extent ExtentOf(std::span<const Painter::Vertex> vertices) {
  Extent extent;
  for (const Painter::Vertex& vertex : vertices) extent.Include(vertex.position);
  return extent;
}

}  // namespace

Painter::Painter()
    : flatProgram(kVertexShader, kFlatShader),
      pictureProgram(kVertexShader, kPictureShader),
      stream(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)},
                              {2, GL_FLOAT, offsetof(Vertex, uv)},
                              {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}),
      pictures([this] { Flush(); }) {}

Painter& Painter::Get() {
  // Never destroyed: the context is gone by then.
  static Painter& painter = *new Painter;
  return painter;
}

Affine Painter::Begin() {
  glm::ivec4 area;
  glGetIntegerv(GL_VIEWPORT, &area.x);
  const Vec2 corner(area.x, area.y);
  const Vec2 size(area.z, area.w);
  const bool resized = size != viewport.Size();
  viewport = {corner, corner + size};
  clip = scissor = {{0, 0}, size};
  if (resized) pictures.Clear();
  // Canvas units count from the centre, so (0, 0) maps to the middle of the viewport.
  return {{size.x / Screen::kCanvasWidth, 0}, {0, size.y / Screen::kCanvasHeight}, size / 2.f};
}

void Painter::End() {
  Flush();
  // Lets go of the last texture, so that the painter doesn't hold on to it between frames.
  texture = {};
  // An opaque flat layer may have left blending off.
  glEnable(GL_BLEND);
}

void Painter::SetClip(const Extent& pixels) {
  // Whole pixels, because glScissor takes integers. Nothing is flushed here; Admit decides that
  // once something is painted.
  clip = Extent{glm::round(pixels.min), glm::round(pixels.max)}.Within({{0, 0}, viewport.Size()});
}

bool Painter::Shows(const Extent& pixels) const {
  // What the clip leaves of the extent; if the cover contains all of it, painting would be wasted.
  const Extent unclipped = pixels.Within(clip);
  return pixels.Overlaps(clip) && unclipped.Within(cover) != unclipped;
}

void Painter::Admit(const Extent& extent) {
  // The batch goes on as long as its scissor cuts the newcomer just as the clip would.
  if (extent.Within(clip) == extent.Within(scissor)) return;
  const auto isWhole = [&](const Layer& layer) {
    return layer.indices.empty() || layer.extent.Within(clip) == layer.extent.Within(scissor);
  };
  // The scissor can change without a flush while it cuts the waiting layers alike. Going from
  // 0..100 to 0..50 leaves a layer at 10..30 untouched, but one at 40..60 has to be drawn with the
  // old scissor first.
  if (!isWhole(flat) || !isWhole(textured)) Flush();
  scissor = clip;
}

bool Painter::CoversAPicture(const Extent& extent) const {
  return extent.Overlaps(textured.extent) &&
         std::ranges::any_of(pictureExtents, [&](const Extent& picture) { return picture.Overlaps(extent); });
}

void Painter::Shape(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
  const Extent extent = ExtentOf(vertices);
  if (!Shows(extent)) return;
  Admit(extent);

  const Patch& white = pictures.White();
  const bool isSmall = extent.Size().x * extent.Size().y < kSmallShape;
  const bool covers = CoversAPicture(extent);
  // A small shape over a picture can stay in the batch as a piece of the white patch, but only if
  // that patch lies in the texture already in use.
  const bool amongPictures = covers && isSmall && texture == *white.texture;
  const bool isOpaque = std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
  // A background that fills the picture is worth a draw call of its own, without blending.
  const bool endsBackground = flatIsOpaque && !isOpaque && flat.extent.Within(scissor) == scissor;
  if (!amongPictures && (covers || endsBackground)) Flush();

  Layer& layer = amongPictures ? textured : flat;
  // Read after the flush, which empties the layers and so moves the first index back to 0.
  const auto first = static_cast<std::uint32_t>(layer.vertices.size());
  for (std::uint32_t index : indices) layer.indices.push_back(first + index);
  const Vec2 uv = white.At({0.5f, 0.5f});
  for (const Vertex& vertex : vertices) layer.vertices.push_back({vertex.position, uv, vertex.color});
  layer.extent.Include(extent);
  if (amongPictures) {
    // From now on this shape counts as a picture, so that later shapes overlapping it aren't put
    // beneath it.
    pictureExtents.push_back(extent);
  } else {
    flatIsOpaque = flatIsOpaque && isOpaque;
  }
}

void Painter::Fan(std::span<const Vertex> vertices, const Texture& wanted) {
  const Extent extent = ExtentOf(vertices);
  if (!Shows(extent)) return;
  Admit(extent);
  if (texture != wanted) {
    // Waiting pictures need the old texture, so they are drawn before it is replaced. Flat shapes
    // alone can wait, as they don't use it.
    if (!textured.indices.empty()) Flush();
    texture = wanted;
  }
  const auto first = static_cast<std::uint32_t>(textured.vertices.size());
  // Four corners give the triangles 0, 1, 2 and 0, 2, 3.
  for (std::uint32_t i = 2; i < vertices.size(); ++i) {
    textured.indices.insert(textured.indices.end(), {first, first + i - 1, first + i});
  }
  textured.vertices.insert(textured.vertices.end(), vertices.begin(), vertices.end());
  textured.extent.Include(extent);
  pictureExtents.push_back(extent);
}

void Painter::Quad(const Affine& toPixels, const Extent& area, const Patch& patch, Pixel color, const Extent& share) {
  if (!patch.texture) return;
  const auto corner = [&](Vec2 which) { return Vertex{toPixels(area.At(which)), patch.At(share.At(which)), color}; };
  const Vertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
  Fan(corners, *patch.texture);
}

void Painter::Flush() {
  // First of all, since a live texture is drawn at this moment.
  if (!textured.indices.empty()) texture.Bind();

  // The scissor counts from the viewport's corner, but glScissor from the framebuffer's.
  const glm::ivec2 corner = viewport.min + scissor.min;
  // A clip outside the viewport can have a negative size, which glScissor rejects as an error.
  const glm::ivec2 size = glm::max(scissor.Size(), Vec2(0));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x, corner.y, size.x, size.y);
  Draw(flat, flatProgram, !flatIsOpaque);
  Draw(textured, pictureProgram, true);
  glDisable(GL_SCISSOR_TEST);

  flatIsOpaque = true;
  pictureExtents.clear();
}

void Painter::Draw(Layer& layer, const gl::Program& program, bool blend) {
  if (layer.indices.empty()) return;
  (blend ? glEnable : glDisable)(GL_BLEND);
  program.Use();
  program.Set("viewport", viewport.Size());
  // Both layers share this stream, so each is uploaded just before its own draw call.
  stream.Upload(std::as_bytes(std::span(layer.vertices)), layer.indices);
  stream.Draw(0, layer.indices.size());
  layer.vertices.clear();
  layer.indices.clear();
  layer.extent = {};
}
