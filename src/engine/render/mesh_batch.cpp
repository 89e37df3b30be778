/*
 * Turns the shapes of one picture into a single stream of camera-space triangles and draws it in
 * four passes: opaque, marks, feathers, see-through. Begin comes first, as it sets the camera and
 * empties the passes. Each Add then appends corners, puts the visible triangles into a pass and
 * builds feathers from the faces it has just judged. Draw uploads everything at once and issues
 * one call for each run. Tint and gloss travel in the corners, so only a change of texture or
 * shading starts a new run within a pass.
 */
#include "engine/render/mesh_batch.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

namespace {

// How far, in pixels, a feather's outer side may come forward to clear a slanting face, and how far it always does.
constexpr float kSteepestFeather = 6;
constexpr float kFeatherLift = 0.3f;

constexpr std::string_view kVertexShader = R"(
uniform mat4 projection;
layout(location = 0) in vec3 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec4 cornerNormalAndGloss;
out vec3 position;
out vec2 uv;
out vec4 color;
out vec4 normalAndGloss;
void main() {
  position = cornerPosition;
  uv = cornerUv;
  color = cornerColor;
  normalAndGloss = cornerNormalAndGloss;
  gl_Position = projection * vec4(position, 1.0);
})";

constexpr std::string_view kUnlitShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

// The light wraps a little round each body and a cool rim lifts it off the background, so nothing turns muddy.
constexpr std::string_view kLitShader = R"(
const vec3 toLight = normalize(vec3(-0.4, 0.65, -0.65));
uniform sampler2D picture;
in vec3 position;
in vec2 uv;
in vec4 color;
in vec4 normalAndGloss;
out vec4 result;
void main() {
  vec4 surface = texture(picture, uv) * color;
  vec3 normal = normalize(normalAndGloss.xyz);
  vec3 toEye = -normalize(position);
  float gloss = normalAndGloss.w;
  float daylight = clamp(dot(normal, toLight) * 0.75 + 0.28, 0.0, 1.0);
  vec3 light = mix(vec3(0.52, 0.54, 0.63), vec3(1.1, 1.08, 1.04), daylight);
  float glint = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), 10.0 + 50.0 * gloss);
  float rim = 1.0 - abs(dot(normal, toEye));
  vec3 shine = gloss * (0.7 * glint + vec3(0.3, 0.4, 0.55) * rim * rim * rim);
  result = vec4(min(surface.rgb * light + shine * surface.a, surface.a), surface.a);
})";

// Each program is compiled when first asked for, since a static at namespace scope could be built
// before there is a GL context.
const gl::Program& ProgramFor(const Material& material) {
  if (material.Shaded()) {
    static const gl::Program lit(kVertexShader, kLitShader);
    return lit;
  }
  static const gl::Program unlit(kVertexShader, kUnlitShader);
  return unlit;
}

// Half-transparent red becomes (0.5, 0, 0, 0.5). The product of two such colours is again
// premultiplied, so tint and vertex colour can simply be multiplied.
Vec4 Premultiplied(Color color) { return Vec4(color.r, color.g, color.b, 1) * Clamp01(color.a); }

}  // namespace

// The order must match the locations 0 to 3 in kVertexShader.
MeshBatch::MeshBatch()
    : stream(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, position)},
                              {2, GL_FLOAT, offsetof(Corner, uv)},
                              {4, GL_FLOAT, offsetof(Corner, color)},
                              {4, GL_FLOAT, offsetof(Corner, normalAndGloss)}}) {}

void MeshBatch::Begin(const Mat4& newWorldToCamera, float newPixelSize) {
  worldToCamera = newWorldToCamera;
  pixelSize = newPixelSize;
  corners.clear();
  for (Pass* pass : {&opaque, &marks, &feathers, &seeThrough}) {
    pass->indices.clear();
    pass->runs.clear();
  }
}

void MeshBatch::Add(const Drawable::Shape& shape, const Material& material) {
  const Mat4 toCamera = worldToCamera * shape.toWorld;
  const auto first = static_cast<std::uint32_t>(corners.size());
  AddCorners(shape.mesh, toCamera, material);

  Pass& pass = PassFor(material);
  // A mirroring transform reverses the winding on screen, so the fronts of such a shape appear
  // counter-clockwise.
  const bool mirrored = glm::determinant(glm::mat3(toCamera)) < 0;
  const std::vector<std::uint32_t>& indices = shape.mesh.indices;
  faces.clear();
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const std::uint32_t a = first + indices[i], b = first + indices[i + 1], c = first + indices[i + 2];
    const Vec3 origin = corners[a].position;
    const Vec3 normal = glm::cross(corners[b].position - origin, corners[c].position - origin);
    // The eye is at the origin, so a normal that points back along the line of sight gives a
    // negative product: (0, 0, -1) at a depth of 2 gives -2.
    const bool clockwise = glm::dot(normal, origin) < 0;
    faces.push_back({normal, clockwise, material.twoSided || clockwise != mirrored});
    if (faces.back().visible) pass.indices.insert(pass.indices.end(), {a, b, c});
  }
  pass.EndRun(material);
  AddFeathers(shape, first);
  feathers.EndRun(material);
}

MeshBatch::Pass& MeshBatch::PassFor(const Material& material) {
  if (!material.SeeThrough()) return opaque;
  // Marks are drawn before the feathers, so that the soft edge of a body fades over a shadow
  // instead of being covered by it.
  return material.order < 0 ? marks : seeThrough;
}

void MeshBatch::Pass::EndRun(const Material& material) {
  // A shape without visible triangles has added nothing and gets no run.
  if (indices.size() == (runs.empty() ? 0 : runs.back().end)) return;
  const Material* last = runs.empty() ? nullptr : runs.back().material;
  // A matching run is replaced by a longer one: with a run ending at 36 and 60 indices now, one
  // run ends at 60. Otherwise the runs end at 36 and 60.
  if (last && last->texture == material.texture && last->Shaded() == material.Shaded()) runs.pop_back();
  runs.push_back({&material, indices.size()});
}

void MeshBatch::AddCorners(const Mesh& mesh, const Mat4& toCamera, const Material& material) {
  Vec4 tint = Premultiplied(material.color);
  // Colour without alpha, blended as premultiplied, adds light and leaves what is behind at full
  // strength.
  if (material.blend == Blend::Additive) tint.a = 0;
  // A material turned black is a silhouette, without highlights.
  const float gloss = material.gloss * std::max({material.color.r, material.color.g, material.color.b});
  const glm::mat3 turnNormal = glm::inverseTranspose(glm::mat3(toCamera));
  for (const Vertex& vertex : mesh.vertices) {
    corners.push_back({Vec3(toCamera * Vec4(vertex.position, 1)), vertex.uv, tint * Premultiplied(vertex.color),
                       Vec4(turnNormal * vertex.normal, gloss)});
  }
}

void MeshBatch::AddFeathers(const Drawable::Shape& shape, std::uint32_t firstCorner) {
  seams.clear();
  for (std::size_t side = 0; side < shape.edges.size(); ++side) {
    const Face& face = faces[side / 3];
    // Of the two triangles at an outline, the one turned away stops here unless the material is
    // two-sided.
    if (!face.visible) continue;
    const MeshEdge& edge = shape.edges[side];
    // An open edge is taken for that of a marking, which lies in the plane of what it marks.
    const Face& beyond = edge.neighbour == MeshEdge::kOpen ? face : faces[edge.neighbour];
    // The neighbour shows its other side, so the surface turns out of sight at this edge and
    // nothing lies beneath the feather.
    const bool outline = beyond.clockwise != face.clockwise;
    if (!outline && !edge.softensCrease && edge.neighbour != MeshEdge::kOpen) continue;
    std::uint32_t from = firstCorner + shape.mesh.indices[side], to = firstCorner + shape.mesh.indices[EndOfSide(side)];
    // Going clockwise round a face keeps its outside on the left, where AddFeather puts the strip;
    // the other winding needs its ends swapped.
    if (!face.clockwise) std::swap(from, to);
    // The pointer into faces holds because faces does not change again until the next shape, when
    // the seams are cleared too.
    seams.push_back({from, to, outline ? nullptr : &beyond});
  }
  // From far to near, or the back of a thin body would fringe its front.
  std::ranges::sort(seams, std::greater(), [&](const Seam& seam) {
    // The sum is twice the edge's midpoint, so its length ranks edges by the midpoint's distance
    // from the eye.
    return glm::length(corners[seam.from].position + corners[seam.to].position);
  });
  for (const Seam& seam : seams) AddFeather(seam);
}

void MeshBatch::AddFeather(const Seam& seam) {
  const auto [from, to, beneath] = seam;
  // The cross product is normal to the plane through the eye and the edge, and its x and y point
  // left on screen: from (0, 0, 1) up to (0, 1, 1) gives (-1, 0).
  const Vec2 left = glm::cross(corners[from].position, corners[to].position);
  // An edge seen end on has no left side, and normalising zero would yield NaN.
  if (left == Vec2(0)) return;
  const Vec3 step(glm::normalize(left) * pixelSize, 0);
  const auto outer = static_cast<std::uint32_t>(corners.size());
  for (const std::uint32_t end : {from, to}) {
    // This is a copy, as push_back below may move the storage of corners.
    Corner corner = corners[end];
    // A pixel spans more space farther away: at a pixelSize of 0.002 and a depth of 5 the corner
    // moves by 0.01.
    const Vec3 moved = corner.position + step * corner.position.z;
    // Scaling a point slides it along its line of sight.
    const float ontoFace = beneath ? glm::dot(beneath->normal, corner.position) / glm::dot(beneath->normal, moved) : 1;
    // Below 1, the face beneath is nearer than the moved point and would hide it, so the point
    // comes forward, within a limit. With a pixelSize of 0.01 the limit is 0.94: 0.97 stays, 0.5
    // becomes 0.94.
    const float nearer = ontoFace < 1 ? std::max(ontoFace, 1 - kSteepestFeather * pixelSize) : 1;
    corner.position = moved * (nearer - kFeatherLift * pixelSize);
    // The colour runs from full at the edge to nothing one pixel out.
    corner.color = Vec4(0);
    corners.push_back(corner);
  }
  feathers.indices.insert(feathers.indices.end(), {from, to, outer, to, outer + 1, outer});
}

void MeshBatch::Draw(const Mat4& projection) {
  const auto passes = {&opaque, &marks, &feathers, &seeThrough};
  allIndices.clear();
  // The indices are joined in the same order in which the loop below walks the passes, or the
  // ranges would not match.
  for (const Pass* pass : passes) allIndices.insert(allIndices.end(), pass->indices.begin(), pass->indices.end());
  stream.Upload(std::as_bytes(std::span(corners)), allIndices);

  glEnable(GL_DEPTH_TEST);
  std::size_t drawn = 0;
  for (const Pass* pass : passes) {
    gl::Switch(GL_BLEND, pass->blended);
    // Blended triangles are still hidden by nearer opaque ones, but leave no depth that would hide
    // what is drawn after them.
    glDepthMask(!pass->blended);
    const std::size_t start = drawn;
    for (const auto [material, end] : pass->runs) {
      const gl::Program& program = ProgramFor(*material);
      program.Use();
      program.Set("projection", projection);
      material->texture.Bind();
      // Run ends count from the start of their pass, while the stream counts from the first pass:
      // after 60 opaque indices, a mark run ending at 12 draws 12 indices from 60.
      stream.Draw(drawn, start + end - drawn);
      drawn = start + end;
    }
  }
  glDisable(GL_DEPTH_TEST);
  // The mask also governs glClear, so a depth buffer could not be cleared for the next picture
  // while it is off.
  glDepthMask(GL_TRUE);
}
