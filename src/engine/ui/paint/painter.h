#pragma once

#include <span>

#include "engine/render/gl.h"
#include "engine/ui/geometry.h"
#include "engine/ui/paint/picture_cache.h"

/// Gathers the interface's triangles, in pixels of the viewport, into few draw calls.
///
/// A software renderer takes three times as long over a textured pixel as over a flat one, so a batch has two layers:
/// flat shapes below, and one texture's pictures above. A shape joins the lower layer unless it has to cover a picture.
class Painter {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };

  /// Needs a current context.
  static Painter& Get();

  /// Starts on the bound framebuffer's viewport, and gives the map from canvas units to its pixels.
  Affine Begin();
  void End();

  void SetClip(const Extent& pixels);
  /// Names pixels that will be painted over later.
  void SetCover(const Extent& pixels) { cover = {glm::round(pixels.min), glm::round(pixels.max)}; }
  /// Whether anything inside these pixels would be seen.
  bool Shows(const Extent& pixels) const;

  void Shape(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
  /// A fan of triangles around the first vertex.
  void Fan(std::span<const Vertex> vertices, const Texture& texture);
  /// The part `share` of a patch, over `area`.
  void Quad(const Affine& toPixels, const Extent& area, const Patch& patch, Pixel color,
            const Extent& share = {{0, 0}, {1, 1}});

  PictureCache& Pictures() { return pictures; }

 private:
  struct Layer {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Extent extent;
  };

  Painter();
  bool CoversAPicture(const Extent& extent) const;
  void Admit(const Extent& extent);
  void Flush();
  void Draw(Layer& layer, const gl::Program& program, bool blend);

  gl::Program flatProgram, pictureProgram;
  gl::TriangleStream stream;
  PictureCache pictures;

  Extent viewport;
  Extent clip;
  Extent cover;
  /// The clip that the batch is drawn with.
  Extent scissor;
  Layer flat, textured;
  bool flatIsOpaque = true;
  Texture texture;
  std::vector<Extent> pictureExtents;
};
