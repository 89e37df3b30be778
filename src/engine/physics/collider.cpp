/*
 * Ties the life of an ODE shape to a component: it is made with the collider, takes part in the
 * simulation only between OnEnable and OnDisable, and is destroyed last. The simulation calls
 * Resize whenever it places the shape, so a changed size or scale takes effect then.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation.h"
#include "engine/scene/node.h"

namespace {

/// The solver refuses a shape without volume, which a node that scales in from nothing would be.
constexpr float kSmallest = 1e-5f;

}  // namespace

Collider::~Collider() { dGeomDestroy(geom); }

const std::string& Collider::Tag() const { return GetNode().tag; }

void Collider::OnEnable() { Simulation::Get().Add(*this); }
void Collider::OnDisable() { Simulation::Get().Remove(*this); }

BoxCollider::BoxCollider(Vec3 size) : Collider(Simulation::Get().NewBox()), size(size) {}

Vec3 BoxCollider::Resize(Vec3 scale) {
  // A mirrored or flat node still gets a valid box: size (1, 2, 1) at scale (-2, 1, 0) becomes (2,
  // 2, 0.00001).
  const Vec3 extent = glm::max(glm::abs(size * scale), kSmallest);
  dGeomBoxSetLengths(geom, extent.x, extent.y, extent.z);
  return extent / 2.f;
}

SphereCollider::SphereCollider(float radius) : Collider(Simulation::Get().NewSphere()), radius(radius) {}

Vec3 SphereCollider::Resize(Vec3 scale) {
  const Vec3 scaled = glm::abs(radius * scale);
  // A radius of 0.5 at scale (1, -3, 2) gives 1.5.
  const float largest = std::max({scaled.x, scaled.y, scaled.z, kSmallest});
  dGeomSphereSetRadius(geom, largest);
  return Vec3(largest);
}
