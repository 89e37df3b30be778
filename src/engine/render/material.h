#pragma once

#include "engine/core/color.h"
#include "engine/render/texture.h"

/// How a surface meets what is behind it.
enum class Blend {
  Opaque,       ///< Hides it, unless the material's colour is see-through.
  Transparent,  ///< Lets it through by the alpha of the texture and the vertices.
  Additive,     ///< Adds light to it.
};

/// What a surface looks like. Its colour, its texture and the mesh's vertex colours multiply.
struct Material {
  Color color{};
  Texture texture{};
  /// Shaded by a light above and left of the camera. Scenery with its light painted in goes without.
  bool lit = true;
  float gloss = 0.2f;  ///< From 0 (matt) to 1 (lacquer).
  Blend blend = Blend::Opaque;
  bool twoSided = false;
  /// Smooth outlines take a draw call, which a mesh whose edges never show can save.
  bool smoothEdges = true;
  /// Lower orders draw first, among the opaque and among the see-through; the latter then go from far to near.
  /// Give a negative one to see-through marks that lie on a surface, such as shadows.
  int order = 0;

  bool SeeThrough() const { return blend != Blend::Opaque || color.a < 1; }
  bool Shaded() const { return lit && blend != Blend::Additive; }
};
