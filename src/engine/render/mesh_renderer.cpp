/*
 * Hands out geometry each time a drawable is asked for its shape: a mesh whose edges are found at
 * first need and then kept, or a flat quad that can turn to the camera.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/shapes.h"
#include "engine/scene/node.h"

Drawable::Shape MeshRenderer::ShapeFor(const Mat4&) {
  if (material.smoothEdges && edges.empty()) edges = FindEdges(mesh);
  return {mesh, GetNode().WorldMatrix(), edges};
}

SpriteRenderer::SpriteRenderer(Texture texture, Vec2 size, Facing facing)
    : Drawable({.texture = std::move(texture), .lit = false, .blend = Blend::Transparent, .twoSided = true}),
      quad(shapes::Quad(size)),
      facing(facing) {
  if (facing == Facing::Up) quad.Turn({90, 0, 0});
}

Drawable::Shape SpriteRenderer::ShapeFor(const Mat4& cameraToWorld) {
  Mat4 toWorld = GetNode().WorldMatrix();
  if (facing == Facing::Camera) {
    // Takes the camera's rotation but keeps the node's own scale as axis lengths; column 3, its
    // position, stays.
    for (int axis = 0; axis < 3; ++axis) toWorld[axis] = cameraToWorld[axis] * glm::length(toWorld[axis]);
  }
  return {quad, toWorld};
}

const Texture& SoftDot() {
  static const Texture dot = Texture::Painted([] {
    return Bitmap::Paint(64, 64, [](Vec2 uv) {
      // Alpha reaches 0 at distance 0.49, just inside the border at 0.5.
      return Color{1, 1, 1, 1 - glm::smoothstep(0.0f, 0.49f, glm::distance(uv, Vec2(0.5f)))};
    });
  });
  return dot;
}
