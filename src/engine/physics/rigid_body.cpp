/*
 * Guards what is written to a body's motion, and enters the body in the simulation while it is
 * enabled. Values set here wait in the component until the next step loads them.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/log.h"
#include "engine/physics/simulation.h"

namespace {

bool Accept(Vec3 value, std::string_view what) {
  if (!IsFinite(value)) Log::Warn("Refused the {} ({}, {}, {})", what, value.x, value.y, value.z);
  return IsFinite(value);
}

}  // namespace

void RigidBody::SetVelocity(Vec3 value) {
  // A single NaN would spread through the solver into the node's pose, so the old value stays.
  if (Accept(value, "velocity")) velocity = value;
}

void RigidBody::SetAngularVelocity(Vec3 value) {
  if (Accept(value, "angular velocity")) angularVelocity = value;
}

void RigidBody::AddForce(Vec3 value) {
  if (Accept(value, "force")) force += value;
}

void RigidBody::OnEnable() { Simulation::Get().Add(*this); }
void RigidBody::OnDisable() { Simulation::Get().Remove(*this); }
