/*
 * Forwards to the one shared simulation, which is created on its first use.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"

std::optional<Vec3> Physics::Raycast(const Ray& ray, std::uint32_t layerMask) {
  return Simulation::Get().Raycast(ray, layerMask);
}

void Physics::Step() { Simulation::Get().Step(); }
