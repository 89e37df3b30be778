#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

/// Lets the fixed step move its node, without drag or friction. The colliders on the same node bounce off colliders
/// that do not move by themselves; two free bodies pass through each other. The node may be moved by hand at any time.
class RigidBody : public Component {
 public:
  explicit RigidBody(float mass = 1) : mass(mass) {}

  float mass;
  bool useGravity = true;
  /// Moved only by its node, but it sets off triggers.
  bool isKinematic = false;

  Vec3 Velocity() const { return velocity; }
  /// In radians a second about each axis of the world.
  Vec3 AngularVelocity() const { return angularVelocity; }

  // Each of these refuses a value that is not finite.
  void SetVelocity(Vec3 value);
  void SetAngularVelocity(Vec3 value);
  /// Acts for the whole of the next fixed step, together with the other forces added before it.
  void AddForce(Vec3 value);

  /// Takes away all speed, spin and waiting force.
  void Stop() { velocity = angularVelocity = force = Vec3(0); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Simulation;

  Vec3 velocity;
  Vec3 angularVelocity;
  Vec3 force;
};
