/*
 * Builds meshes from flat outlines, from grids of computed vertices and from profiles swept round
 * an axis. Outlines are first tidied into anticlockwise order, on which the outward normals, the
 * insets and the ear cutting all rely. Grids underlie quads, lathes, spheres and rounded boxes,
 * differing only in the function that places each vertex. Faces are made looking towards -z and
 * then turned, moved or mirrored into solids.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace shapes {
namespace {

/// Neighbouring faces are shaded as one curve while the cosine between them is above this (about 40 degrees).
constexpr float kSmoothBend = 0.76f;

// Positive when `b` points anticlockwise of `a`, negative when clockwise, 0 when they are
// parallel.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// From (0, 0) to (1, 0) this gives (0, -1). The two points must differ, as the difference is
// divided by its length.
Vec2 RightOf(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

// Sides 22.5 degrees apart have a cosine of 0.92 and share an averaged normal; at a right angle it
// is 0 and each side keeps its own.
Vec2 NormalAtBend(Vec2 own, Vec2 neighbour) {
  return glm::dot(own, neighbour) > kSmoothBend ? glm::normalize(own + neighbour) : own;
}

/// The outline running anticlockwise, without repeated corners.
Outline Tidied(Outline outline) {
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-6f; };
  // Drops only neighbouring repeats, so the last corner is compared with the first separately. A
  // rounded rectangle of radius 0 shrinks here from 20 points to 4.
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
  float area = 0;
  // Sums up twice the signed area, which is negative for a clockwise outline.
  for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::ranges::reverse(outline);
  return outline;
}

/// Whether the triangle at corner `at` of what is left of the outline can be cut off.
bool IsEar(const Outline& outline, const std::vector<std::uint32_t>& left, std::size_t at) {
  const Vec2 a = outline[left[(at + left.size() - 1) % left.size()]];
  const Vec2 b = outline[left[at]];
  const Vec2 c = outline[left[(at + 1) % left.size()]];
  // The corner must bend outwards and no other remaining point may lie in the triangle or on its
  // border. Points are compared by place, so another corner at the same spot as a, b or c does not
  // block the cut.
  return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
           const Vec2 p = outline[index];
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                  Cross(a - c, p - c) >= 0;
         });
}

Mesh& SpanTexture(Mesh& mesh) {
  Vec2 low(INFINITY), high(-INFINITY);
  for (const Vertex& vertex : mesh.vertices) {
    // Only x and y count, so front, back and walls of a solid share one mapping. The v coordinate
    // is flipped because textures begin at the top.
    low = glm::min(low, Vec2(vertex.position));
    high = glm::max(high, Vec2(vertex.position));
  }
  return mesh.MapTexture(
      [&](const Vertex& v) { return Vec2(v.position.x - low.x, high.y - v.position.y) / (high - low); });
}

/// The outward normal of the side that starts at corner `i` of an anticlockwise outline.
Vec2 SideNormal(const Outline& outline, std::size_t i) {
  // Indices wrap round, so callers reach the previous side with `i + size - 1`, which cannot
  // underflow as `i - 1` would at 0.
  return RightOf(outline[i % outline.size()], outline[(i + 1) % outline.size()]);
}

Outline Inset(const Outline& outline, float distance) {
  Outline inset;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 before = SideNormal(outline, i + outline.size() - 1), after = SideNormal(outline, i);
    // Moves both adjoining sides in by `distance`: at a right angle the dot product is 0, and
    // corner (1, -1) inset by 0.1 becomes (0.9, -0.9). The floor of 0.5 limits the shift at turns
    // sharper than 120 degrees, where it would shoot far inwards.
    inset.push_back(outline[i] - (before + after) * distance / std::max(1 + glm::dot(before, after), 0.5f));
  }
  return inset;
}

/// The wall between an outline at depth `z` and its twin at `twinZ`, whose normals lean along z by `twinLean`.
Mesh Wall(const Outline& outline, float z, const Outline& twin, float twinZ, float twinLean) {
  Mesh wall;
  const std::size_t count = outline.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t next = (i + 1) % count;
    const Vec2 start = NormalAtBend(SideNormal(outline, i), SideNormal(outline, i + count - 1));
    const Vec2 end = NormalAtBend(SideNormal(outline, i), SideNormal(outline, next));
    // Corners are paired by index, so both outlines need the same count. Each side has its own
    // four vertices, which lets sharp corners carry two normals.
    wall.AddQuad({{outline[i], z}, {start, 0}}, {{outline[next], z}, {end, 0}},
                 {{twin[next], twinZ}, glm::normalize(Vec3(end, twinLean))},
                 {{twin[i], twinZ}, glm::normalize(Vec3(start, twinLean))});
  }
  return wall;
}

/// Six copies of a face at z = -1, turned to make a cube.
Mesh CubeOf(const Mesh& face) {
  Mesh cube;
  for (Vec3 turn : {Vec3(0, 0, 0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
    // Turning changes the mesh itself, so each side starts from a fresh copy.
    cube.Add(Mesh(face).Turn(turn));
  }
  return cube;
}

Vertex Swept(Vec2 point, Vec2 normal, Vec2 uv) {
  // A u of 0 points to +z, where the seam lies, 0.5 to -z and 0.75 to +x.
  const Vec2 out(-std::sin(2 * kPi * uv.x), std::cos(2 * kPi * uv.x));
  return {{out.x * point.x, point.y, out.y * point.x}, {out.x * normal.x, normal.y, out.y * normal.x}, uv};
}

}  // namespace

Outline Ellipse(Vec2 radii, int corners) {
  Outline outline;
  for (int i = 0; i < corners; ++i) {
    const float angle = 2 * kPi * i / corners;
    outline.push_back(radii * Vec2(std::cos(angle), std::sin(angle)));
  }
  return outline;
}

Outline RoundedRectangle(Vec2 size, float radius, int cornerSteps) {
  constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  Outline outline;
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= cornerSteps; ++step) {
      const float angle = kPi / 2 * (corner + static_cast<float>(step) / cornerSteps);
      // Each quarter arc includes both its ends, and the straight sides are the gaps between arcs.
      // Size (2, 1) with radius 0.25 has its first centre at (0.75, 0.25) and its first point at
      // (1, 0.25). `cornerSteps` must be at least 1.
      outline.push_back(kCorners[corner] * (size / 2.0f - radius) + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
  }
  return outline;
}

Mesh Grid(int columns, int rows, const std::function<Vertex(Vec2)>& vertexAt) {
  Mesh mesh;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      mesh.vertices.push_back(vertexAt(Vec2(column, row) / Vec2(columns, rows)));
      if (row == 0 || column == 0) continue;
      const auto last = static_cast<std::uint32_t>(mesh.vertices.size() - 1);
      // Rows are `columns + 1` vertices long. With 2 columns, vertex 4 has vertex 1 above it and
      // closes its cell with triangles (0, 1, 4) and (0, 4, 3).
      const std::uint32_t above = last - columns - 1;
      mesh.Join(above - 1, above, last);
      mesh.Join(above - 1, last, last - 1);
    }
  }
  return mesh;
}

Mesh Quad(Vec2 size) {
  return Grid(1, 1, [&](Vec2 uv) {
    return Vertex{{(uv.x - 0.5f) * size.x, (0.5f - uv.y) * size.y, 0}, {0, 0, -1}, uv};
  });
}

Mesh Polygon(const Outline& outline) {
  const Outline corners = Tidied(outline);
  Mesh mesh;
  for (Vec2 corner : corners) mesh.vertices.push_back({{corner, 0}, {0, 0, -1}});
  std::vector<std::uint32_t> left(corners.size());
  std::iota(left.begin(), left.end(), 0);
  // Going on round after each cut, rather than starting again, avoids a fan of slivers.
  for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();
       at = (at + 1) % left.size(), ++misses) {
    if (!IsEar(corners, left, at)) continue;
    mesh.Join(left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]);
    // In a square, corner 0 goes first as (3, 0, 1), leaving 1, 2 and 3; the walk moves on and
    // cuts 2 as (1, 2, 3), and the two corners left end the loop.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    // Without this count, an outline that offers no more ears, such as one that crosses itself,
    // would be circled forever.
    misses = 0;
  }
  return SpanTexture(mesh);
}

Mesh Extrude(const Outline& outline, float thickness, float bevel) {
  const Outline rim = Tidied(outline);
  const Outline face = Inset(rim, bevel);
  // Thickness 1 and bevel 0.1 put the face at -0.5 and the rim at -0.4, so the straight wall runs
  // from -0.4 to 0.4. A bevel beyond half the thickness would make the rims pass each other.
  const float faceZ = -thickness / 2, rimZ = faceZ + bevel;
  Mesh front = Polygon(face).Move({0, 0, faceZ});
  if (bevel > 0) front.Add(Wall(rim, rimZ, face, faceZ, -2));
  Mesh solid = Wall(rim, rimZ, rim, -rimZ, 0);
  solid.Add(front);
  // Mirrors `front` in place for the back, so the unmirrored copy has to be added before.
  solid.Add(front.Scale({1, 1, -1}));
  return SpanTexture(solid);
}

Mesh Box(Vec3 size) { return CubeOf(Quad({2, 2}).Move({0, 0, -1})).Scale(size / 2.0f); }

Mesh RoundedBox(Vec3 size, float radius, int cornerSteps) {
  // A cube blown up into a ball, whose eight octants are then pulled apart to the corners.
  const int cells = 2 * cornerSteps + 1;
  Mesh box = CubeOf(Grid(cells, cells, [&](Vec2 uv) {
    const Vec2 step = (uv - 0.5f) * static_cast<float>(cells);
    // With 2 corner steps there are 5 cells, and the leans are -1, -0.5, 0, 0, 0.5 and 1. The two
    // zeros border the middle cell, which becomes the flat part. An odd cell count also keeps
    // `step` off 0, so every vertex has a definite octant.
    const Vec2 lean = (step - glm::sign(step) * 0.5f) / static_cast<float>(cornerSteps);
    return Vertex{{step.x, -step.y, -cells / 2.0f}, glm::normalize(Vec3(lean.x, -lean.y, -1)), uv};
  }));
  // The old position supplies only its signs. For size 2 and radius 0.2, the middle cell's corners
  // land at 0.8 across and 1 outwards.
  for (Vertex& v : box.vertices) v.position = glm::sign(v.position) * (size / 2.0f - radius) + v.normal * radius;
  return box;
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides) {
  const std::size_t bands = profile.size() - 1;
  const auto bandNormal = [&](std::size_t i) { return RightOf(profile[i], profile[i + 1]); };
  Mesh mesh;
  for (std::size_t i = 0; i < bands; ++i) {
    // The end bands are compared with themselves and so keep their own normal. The profile needs
    // at least two points.
    const Vec2 lower = NormalAtBend(bandNormal(i), bandNormal(i == 0 ? 0 : i - 1));
    const Vec2 upper = NormalAtBend(bandNormal(i), bandNormal(std::min(i + 1, bands - 1)));
    mesh.Add(Grid(sides, 1, [&](Vec2 at) {
      // Bands share v equally, whatever their length: the second of three runs from 2/3 up to 1/3.
      const Vec2 uv(at.x, 1 - (i + at.y) / bands);
      return at.y == 0 ? Swept(profile[i], lower, uv) : Swept(profile[i + 1], upper, uv);
    }));
  }
  return mesh;
}

Mesh Cylinder(float radius, float height, int sides) {
  const float top = height / 2;
  return Lathe({{0, -top}, {radius, -top}, {radius, top}, {0, top}}, sides);
}

Mesh Sphere(float radius, int sides) {
  return Grid(sides, sides / 2, [&](Vec2 uv) {
    // Rounding can make the sine at the lower pole slightly negative, which would flip those
    // normals to the opposite side.
    const Vec2 normal(std::max(std::sin(kPi * uv.y), 0.f), std::cos(kPi * uv.y));
    return Swept(normal * radius, normal, uv);
  });
}

}  // namespace shapes
