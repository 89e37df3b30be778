#include "engine/render/mesh_batch.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

namespace {

constexpr std::string_view kVertexShader = R"(
uniform mat4 projection;
layout(location = 0) in vec3 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec4 cornerNormalAndGloss;
out vec3 position;
out vec2 uv;
centroid out vec4 color;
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
centroid in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

// The light wraps a little round each body and a cool rim lifts it off the background, so nothing turns muddy.
constexpr std::string_view kLitShader = R"(
const vec3 toLight = normalize(vec3(-0.4, 0.65, -0.65));
uniform sampler2D picture;
in vec3 position;
in vec2 uv;
centroid in vec4 color;
in vec4 normalAndGloss;
out vec4 result;
void main() {
  vec4 surface = texture(picture, uv) * color;
  vec3 normal = normalize(normalAndGloss.xyz);
  vec3 toEye = -normalize(position);
  float gloss = normalAndGloss.w;
  float daylight = clamp(dot(normal, toLight) * 0.8 + 0.3, 0.0, 1.0);
  vec3 light = mix(vec3(0.42, 0.44, 0.54), vec3(1.1, 1.08, 1.04), daylight);
  float glint = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), 10.0 + 50.0 * gloss);
  float rim = 1.0 - abs(dot(normal, toEye));
  vec3 shine = gloss * (0.7 * glint + vec3(0.3, 0.4, 0.55) * rim * rim * rim);
  result = vec4(surface.rgb * light + shine * surface.a, surface.a);
})";

const gl::Program& ProgramFor(const Material& material) {
  if (material.lit) {
    static const gl::Program lit(kVertexShader, kLitShader);
    return lit;
  }
  static const gl::Program unlit(kVertexShader, kUnlitShader);
  return unlit;
}

bool DrawAlike(const Material& a, const Material& b) {
  return a.texture == b.texture && a.lit == b.lit && a.SeeThrough() == b.SeeThrough();
}

Vec4 Premultiplied(Color color) { return Vec4(color.r, color.g, color.b, 1) * Clamp01(color.a); }

}  // namespace

MeshBatch::MeshBatch()
    : stream(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, position)},
                              {2, GL_FLOAT, offsetof(Corner, uv)},
                              {4, GL_FLOAT, offsetof(Corner, color)},
                              {4, GL_FLOAT, offsetof(Corner, normalAndGloss)}}) {}

void MeshBatch::Add(const Mesh& mesh, const Mat4& toCamera, const Material& material) {
  const auto first = static_cast<std::uint32_t>(corners.size());
  AddCorners(mesh, toCamera, material);

  // Leaving out the back faces here keeps them out of the vertex shader, and one-sided and two-sided in one call.
  const std::size_t firstIndex = indices.size();
  const float handedness = glm::determinant(glm::mat3(toCamera)) < 0 ? -1 : 1;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const std::uint32_t a = first + mesh.indices[i], b = first + mesh.indices[i + 1], c = first + mesh.indices[i + 2];
    const Vec3 origin = corners[a].position;
    const Vec3 front = glm::cross(corners[b].position - origin, corners[c].position - origin) * handedness;
    if (material.twoSided || glm::dot(front, origin) < 0) indices.insert(indices.end(), {a, b, c});
  }
  if (indices.size() == firstIndex) return;
  if (runs.empty() || !DrawAlike(*runs.back().material, material)) runs.push_back({&material, firstIndex, 0});
  runs.back().indexCount += indices.size() - firstIndex;
}

void MeshBatch::AddCorners(const Mesh& mesh, const Mat4& toCamera, const Material& material) {
  Vec4 tint = Premultiplied(material.color);
  if (material.blend == Blend::Additive) tint.a = 0;
  // A material turned black is a silhouette, without highlights.
  const float gloss = material.gloss * std::max({material.color.r, material.color.g, material.color.b});
  const glm::mat3 turnNormal = glm::inverseTranspose(glm::mat3(toCamera));
  for (const Vertex& vertex : mesh.vertices) {
    corners.push_back({Vec3(toCamera * Vec4(vertex.position, 1)), vertex.uv, tint * Premultiplied(vertex.color),
                       Vec4(turnNormal * vertex.normal, gloss)});
  }
}

void MeshBatch::Flush(const Mat4& projection) {
  stream.Upload(std::as_bytes(std::span(corners)), indices);
  glEnable(GL_DEPTH_TEST);
  for (const Run& run : runs) Draw(run, projection);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  corners.clear();
  indices.clear();
  runs.clear();
}

void MeshBatch::Draw(const Run& run, const Mat4& projection) {
  const Material& material = *run.material;
  const gl::Program& program = ProgramFor(material);
  program.Use();
  program.Set("projection", projection);
  material.texture.Bind();
  material.SeeThrough() ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  glDepthMask(!material.SeeThrough());
  stream.Draw(run.firstIndex, run.indexCount);
}
