#pragma once

#include <random>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/gradient.h"

/// What a `Particles` component throws out.
struct ParticleStyle {
  int burst = 16;  ///< Thrown at once each time the component is enabled.
  float perSecond = 0;
  float lifetime = 0.6f;
  float speed = 1;      ///< The fastest; the slowest have half of it.
  float spread = 180;   ///< Degrees away from the node's up; 180 is every direction.
  float gravity = 0;    ///< Downward acceleration.
  float size = 0.05f;   ///< At birth.
  float endSize = 0;    ///< At death.
  Gradient overLife{};  ///< The colour from birth to death.
  Texture texture{};    ///< A soft dot when empty.
  Blend blend = Blend::Additive;
};

/// Sparks that fly from its node, in the node's own space and in scaled time.
class Particles : public Drawable {
 public:
  explicit Particles(ParticleStyle style);

  void Emit(int count);
  Shape ShapeFor(const Mat4& cameraToWorld) override;

  void OnEnable() override { Emit(style.burst); }
  void OnDisable() override { sparks.clear(); }
  void Update() override;

 private:
  struct Spark {
    Vec3 position;
    Vec3 velocity;
    float age;
  };

  ParticleStyle style;
  std::vector<Spark> sparks;
  float owed = 0;  ///< The part of a spark that the steady flow has not yet thrown.
  /// Its own source, so that decoration never changes the luck of the game.
  std::minstd_rand random;
  Mesh quads;
};
