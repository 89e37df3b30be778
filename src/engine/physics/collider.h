#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

struct dxGeom;

/// A shape that bodies bounce off or, as a trigger, pass through. It follows its node's pose and scale.
/// Switching it off, or hiding its node, ends its contacts without an exit callback.
class Collider : public Component {
 public:
  ~Collider() override;

  /// Within the node.
  Vec3 center;
  /// A trigger only reports what enters and leaves it. One of the two must have a `RigidBody`.
  bool isTrigger = false;
  /// The share of a body's speed towards this surface that it gives back.
  float bounce = 0;

  /// Its node's tag.
  const std::string& Tag() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Collider(dxGeom* geom) : geom(geom) {}

  /// Gives the shape its size in the world, and returns its half extents along its own axes.
  virtual Vec3 Resize(Vec3 scale) = 0;

  dxGeom* const geom;

 private:
  friend class Simulation;
};

/// A box around its centre.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1));

  Vec3 size;

 private:
  Vec3 Resize(Vec3 scale) override;
};

/// A sphere around its centre; the node's largest scale counts.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f);

  float radius;

 private:
  Vec3 Resize(Vec3 scale) override;
};
