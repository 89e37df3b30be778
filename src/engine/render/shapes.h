#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh.h"

/// The parts that models are assembled from: white, centred on the origin, with normals and texture coordinates.
namespace shapes {

/// The corners of a flat figure in order round it, either way, without crossing itself.
using Outline = std::vector<Vec2>;

Outline Ellipse(Vec2 radii, int corners = 32);
Outline RoundedRectangle(Vec2 size, float radius, int cornerSteps = 4);

/// A rectangle in the xy plane that faces -z, towards a camera that is not turned.
Mesh Quad(Vec2 size);
/// A filled outline in the xy plane that faces -z. The texture spans its bounds.
Mesh Polygon(const Outline& outline);
/// An outline in the xy plane given thickness along z, its rims chamfered by `bevel`. The texture spans the outline's
/// bounds and runs straight through.
Mesh Extrude(const Outline& outline, float thickness, float bevel = 0);

Mesh Box(Vec3 size);
Mesh RoundedBox(Vec3 size, float radius, int cornerSteps = 2);

/// A profile of (radius, y) points, from the bottom to the top, swept round the y axis. Sharp bends stay sharp. The
/// texture wraps once round, its middle facing -z.
Mesh Lathe(const std::vector<Vec2>& profile, int sides = 16);
/// Stands along y, with both ends closed.
Mesh Cylinder(float radius, float height, int sides = 16);
/// Takes a world map as its texture, with longitude 0 facing -z and east towards +x.
Mesh Sphere(float radius, int sides = 24);

/// A sheet of `columns` by `rows` cells whose vertices `vertexAt` gives for (0, 0) to (1, 1).
Mesh Grid(int columns, int rows, const std::function<Vertex(Vec2)>& vertexAt);

}  // namespace shapes
