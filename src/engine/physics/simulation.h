#pragma once

#include <ode/ode.h>

#include <optional>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"

/// Runs the bodies and colliders on ODE. Nodes and components hold the state between steps; each step copies it into
/// the solver and back, so that the game may move anything by hand. Only this folder includes this header.
class Simulation {
 public:
  static Simulation& Get();

  dGeomID NewBox() { return dCreateBox(nullptr, 1, 1, 1); }
  dGeomID NewSphere() { return dCreateSphere(nullptr, 1); }

  void Add(Collider& collider) { shapes.push_back({.collider = &collider}); }
  void Remove(Collider& collider);
  void Add(RigidBody& body) { bodies.push_back({&body, dBodyCreate(world)}); }
  void Remove(RigidBody& body);

  void Step();
  std::optional<Vec3> Raycast(const Ray& ray, std::uint32_t layerMask);

 private:
  struct Body {
    RigidBody* component;
    dBodyID id;

    bool IsFree() const { return !component->isKinematic; }
    Vec3 Acceleration() const;
  };

  struct Shape {
    Collider* collider;
    const Body* body = nullptr;
    Vec3 position{0};
    Quat rotation{};
    /// The centre from its node's origin, along the node's axes.
    Vec3 offset{0};
    /// Half the size of an upright box that holds it.
    Vec3 reach{0};

    bool IsFree() const { return body && body->IsFree(); }
  };

  /// A shape of a body, with all that it could reach within this step.
  struct Mover {
    const Shape* shape;
    std::vector<const Shape*> near;
  };

  Simulation();

  static void Place(Shape& shape);
  static void Load(const Body& body);
  static void Store(const Body& body);
  static void FollowBody(const Shape& shape);
  static bool CanMeet(const Shape& mover, const Shape& other);
  std::vector<Mover> FindMovers();
  void Collide(const Mover& mover, std::vector<Contacts::Pair>& touching);
  void Substep(const std::vector<Mover>& movers);

  dWorldID world;
  dJointGroupID joints;
  dGeomID rayGeom;
  std::vector<Body> bodies;
  std::vector<Shape> shapes;
  Contacts contacts;
};
