/*
 * Simulates sparks in the node's local space and rebuilds one camera-facing quad for each whenever
 * the shape is asked for. Emission appends to the list that the update ages, moves and thins out,
 * and drawing only reads it.
 */
#include "engine/render/particles.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

Particles::Particles(ParticleStyle style)
    : Drawable(
          {.texture = style.texture ? style.texture : SoftDot(), .lit = false, .blend = style.blend, .twoSided = true}),
      style(std::move(style)) {}

void Particles::Emit(int count) {
  const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
  for (int i = 0; i < count; ++i) {
    // Equal steps in height cover equal areas of a sphere, so drawing the height evenly avoids
    // crowding at the pole. A spread of 90 gives heights from 0 to 1, the upper half.
    const float up = between(std::cos(glm::radians(style.spread)), 1);
    const float out = std::sqrt(1 - up * up);
    const float turn = glm::radians(between(0, 360));
    const Vec3 direction(out * std::cos(turn), up, out * std::sin(turn));
    sparks.push_back({Vec3(0), direction * style.speed * between(0.5f, 1), 0});
  }
}

void Particles::Update() {
  const float seconds = Time::Delta();
  for (Spark& spark : sparks) {
    spark.age += seconds;
    spark.velocity.y -= style.gravity * seconds;
    spark.position += spark.velocity * seconds;
  }
  std::erase_if(sparks, [&](const Spark& spark) { return spark.age >= style.lifetime; });
  float due = 0;
  // Carries the fraction over: 0.6 due throws none, and another 0.6 makes 1.2, which throws one
  // and keeps 0.2.
  owed = std::modf(owed + style.perSecond * seconds, &due);
  Emit(static_cast<int>(due));
}

Drawable::Shape Particles::ShapeFor(const Mat4& cameraToWorld) {
  const Mat4 toWorld = GetNode().WorldMatrix();
  // The node's matrix is applied to the quads later, so the camera's axes are needed in local
  // space.
  const Mat4 cameraToLocal = glm::inverse(toWorld) * cameraToWorld;
  const Vec3 right = glm::normalize(Vec3(cameraToLocal[0])), up = glm::normalize(Vec3(cameraToLocal[1]));
  quads.Clear();
  for (const Spark& spark : sparks) {
    const float life = spark.age / style.lifetime;
    const float size = glm::mix(style.size, style.endSize, life);
    const auto corner = [&](Vec2 uv) {
      const Vec3 offset = right * (uv.x - 0.5f) + up * (0.5f - uv.y);
      return Vertex{.position = spark.position + offset * size, .uv = uv, .color = style.overLife.At(life)};
    };
    quads.AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
  }
  return {quads, toWorld};
}
