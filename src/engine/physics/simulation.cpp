#include "engine/physics/simulation.h"

#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace {

/// Enough for a small ball at 15 m/s to sink less than its radius into a surface.
constexpr int kSubsteps = 16;
/// A slower approach comes to rest instead of bouncing.
constexpr double kSlowestBounce = 0.2;
constexpr double kSurfaceLayer = 0.001;
constexpr double kFastestCorrection = 0.1;
/// A body that moves off a surface faster than the solver would push it has bounced already.
constexpr double kLeavingSpeed = 1.5 * kFastestCorrection;
constexpr float kNearMargin = 0.01f;
/// Every body tumbles like a small solid sphere.
constexpr float kInertiaRadius = 0.05f;
constexpr double kRayLength = 1e4;

Vec3 FromOde(const dReal* v) { return {v[0], v[1], v[2]}; }
Quat RotationOf(dBodyID body) {
  const dReal* q = dBodyGetQuaternion(body);
  return Quat(glm::dquat(q[0], q[1], q[2], q[3]));
}
std::array<dReal, 4> ToOde(Quat q) { return {q.w, q.x, q.y, q.z}; }

void SetPose(dGeomID geom, Vec3 position, Quat rotation) {
  dGeomSetPosition(geom, position.x, position.y, position.z);
  dGeomSetQuaternion(geom, ToOde(rotation).data());
}

/// The deepest point at which two shapes overlap; its normal points into the first.
std::optional<dContactGeom> Overlap(dGeomID first, dGeomID second) {
  std::array<dContactGeom, 4> points;
  const int count = dCollide(first, second, points.size(), points.data(), sizeof(dContactGeom));
  if (count == 0) return std::nullopt;
  return *std::ranges::max_element(points.begin(), points.begin() + count, {}, &dContactGeom::depth);
}

/// Whether two contacts of one body push it towards each other, as the two edges of a narrow gap do.
bool HoldBetween(const dContactGeom& first, const dContactGeom& second) {
  constexpr double kAcross = 1e-6;
  std::array<dReal, 3> apart;
  for (int i = 0; i < 3; ++i) apart[i] = second.pos[i] - first.pos[i];
  return dCalcVectorDot3(first.normal, apart.data()) > kAcross &&
         -dCalcVectorDot3(second.normal, apart.data()) > kAcross;
}

}  // namespace

Simulation::Simulation() {
  dInitODE2(0);
  world = dWorldCreate();
  joints = dJointGroupCreate(0);
  rayGeom = dCreateRay(nullptr, kRayLength);
  dWorldSetContactSurfaceLayer(world, kSurfaceLayer);
  dWorldSetContactMaxCorrectingVel(world, kFastestCorrection);
}

Simulation& Simulation::Get() {
  // Never destroyed, like the world whose components it serves.
  static Simulation& simulation = *new Simulation;
  return simulation;
}

void Simulation::Remove(Collider& collider) {
  std::erase_if(shapes, [&](const Shape& shape) { return shape.collider == &collider; });
  contacts.Forget(collider);
}

void Simulation::Remove(RigidBody& body) {
  const auto found = std::ranges::find(bodies, &body, &Body::component);
  dBodyDestroy(found->id);
  bodies.erase(found);
}

void Simulation::Step() {
  if (bodies.empty()) {
    contacts.Update({});
    return contacts.Deliver();
  }

  for (const Body& body : bodies) Load(body);
  const std::vector<Mover> movers = FindMovers();
  for (int i = 0; i < kSubsteps; ++i) Substep(movers);
  for (const Body& body : bodies) Store(body);
  contacts.Deliver();
}

std::optional<Vec3> Simulation::Raycast(const Ray& ray, std::uint32_t layerMask) {
  if (!IsFinite(ray.origin + ray.direction) || ray.direction == Vec3(0)) return std::nullopt;
  dGeomRaySet(rayGeom, ray.origin.x, ray.origin.y, ray.origin.z, ray.direction.x, ray.direction.y, ray.direction.z);

  std::optional<dContactGeom> nearest;
  for (Shape& shape : shapes) {
    if (!(layerMask >> shape.collider->GetNode().layer & 1)) continue;
    Place(shape);
    // For a ray, the depth is the distance from its origin.
    const auto hit = Overlap(rayGeom, shape.collider->geom);
    if (hit && (!nearest || hit->depth < nearest->depth)) nearest = hit;
  }
  return nearest ? std::optional(FromOde(nearest->pos)) : std::nullopt;
}

Vec3 Simulation::Body::Acceleration() const {
  return component->force / component->mass + (component->useGravity ? Physics::gravity : Vec3(0));
}

void Simulation::Place(Shape& shape) {
  const Node& node = shape.collider->GetNode();
  const Vec3 scale = node.Scale();
  shape.rotation = node.Rotation();
  shape.offset = shape.collider->center * scale;
  shape.position = node.ToWorld(shape.collider->center);
  const Vec3 half = shape.collider->Resize(scale);
  const glm::mat3 axes = glm::mat3_cast(shape.rotation);
  shape.reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
  SetPose(shape.collider->geom, shape.position, shape.rotation);
}

void Simulation::Load(const Body& body) {
  if (!body.IsFree()) return dBodyDisable(body.id);

  const RigidBody& state = *body.component;
  const Vec3 position = state.GetNode().Position();
  dMass mass;
  dMassSetSphereTotal(&mass, state.mass, kInertiaRadius);
  dBodyEnable(body.id);
  dBodySetMass(body.id, &mass);
  dBodySetPosition(body.id, position.x, position.y, position.z);
  dBodySetQuaternion(body.id, ToOde(state.GetNode().Rotation()).data());
  dBodySetLinearVel(body.id, state.velocity.x, state.velocity.y, state.velocity.z);
  dBodySetAngularVel(body.id, state.angularVelocity.x, state.angularVelocity.y, state.angularVelocity.z);
}

void Simulation::Store(const Body& body) {
  RigidBody& state = *body.component;
  state.force = Vec3(0);
  if (!body.IsFree()) return;

  state.GetNode().SetPosition(FromOde(dBodyGetPosition(body.id)));
  state.GetNode().SetRotation(RotationOf(body.id));
  state.velocity = FromOde(dBodyGetLinearVel(body.id));
  state.angularVelocity = FromOde(dBodyGetAngularVel(body.id));
}

void Simulation::FollowBody(const Shape& shape) {
  const Quat rotation = RotationOf(shape.body->id);
  SetPose(shape.collider->geom, FromOde(dBodyGetPosition(shape.body->id)) + rotation * shape.offset, rotation);
}

bool Simulation::CanMeet(const Shape& mover, const Shape& other) {
  if (mover.body == other.body) return false;
  if (!mover.collider->isTrigger && !other.collider->isTrigger) return mover.IsFree() && !other.IsFree();
  // Of two bodies only one counts as the mover: the free one, or else the earlier.
  if (!other.body) return true;
  return mover.IsFree() == other.IsFree() ? mover.body < other.body : mover.IsFree();
}

std::vector<Simulation::Mover> Simulation::FindMovers() {
  for (Shape& shape : shapes) {
    Place(shape);
    const auto owner = std::ranges::find(bodies, &shape.collider->GetNode(),
                                         [](const Body& body) { return &body.component->GetNode(); });
    shape.body = owner == bodies.end() ? nullptr : &*owner;
    if (!shape.IsFree()) continue;
    // A bounce or a tumble may turn it any way within the step.
    const float speed = glm::length(owner->component->velocity) + glm::length(owner->Acceleration()) * Time::kStep;
    shape.reach = Vec3(glm::length(shape.reach) + speed * Time::kStep + kNearMargin);
  }

  std::vector<Mover> movers;
  for (const Shape& shape : shapes) {
    if (!shape.body) continue;
    Mover mover{&shape, {}};
    for (const Shape& other : shapes) {
      const bool isNear =
          glm::all(glm::lessThanEqual(glm::abs(shape.position - other.position), shape.reach + other.reach));
      if (isNear && CanMeet(shape, other)) mover.near.push_back(&other);
    }
    if (!mover.near.empty()) movers.push_back(std::move(mover));
  }
  return movers;
}

void Simulation::Collide(const Mover& mover, std::vector<Contacts::Pair>& touching) {
  Collider* const own = mover.shape->collider;
  std::vector<std::pair<Collider*, dContactGeom>> surfaces;
  for (const Shape* shape : mover.near) {
    if (shape->IsFree()) FollowBody(*shape);
    const auto overlap = Overlap(own->geom, shape->collider->geom);
    if (!overlap) continue;

    const Contacts::Pair pair{own, shape->collider, own->isTrigger || shape->collider->isTrigger};
    if (pair.isTrigger || contacts.Touches(pair)) touching.push_back(pair);
    if (!pair.isTrigger) surfaces.emplace_back(shape->collider, *overlap);
  }
  if (surfaces.empty()) return;

  // Only the deepest contact acts: the edge of the next tile would kick the body sideways. Surfaces that hold the body
  // between them, as the edges of a gap narrower than it do, act together: either alone would push it into the other,
  // and back again in the next substep.
  std::ranges::sort(surfaces, std::ranges::greater{}, [](const auto& each) { return each.second.depth; });
  const dContactGeom& deepest = surfaces.front().second;
  const dBodyID body = mover.shape->body->id;
  for (const auto& [collider, geom] : surfaces) {
    if (&geom != &deepest && !HoldBetween(deepest, geom)) continue;
    dContact contact{};
    contact.geom = geom;
    contact.surface.mode = dContactBounce;
    contact.surface.bounce = collider->bounce;
    contact.surface.bounce_vel = kSlowestBounce;
    dJointAttach(dJointCreateContact(world, joints, &contact), body, nullptr);
  }

  // A surface is touched from the substep in which the body first meets it, whatever else holds the body then. Pieces
  // that carry one tag are one surface, as the tiles of a table are: a landing on their seam, or in a gap between them
  // narrower than the body, touches the deepest of them alone. Grazing one on the way up is part of the same bounce.
  for (const auto& [collider, geom] : surfaces) {
    const Contacts::Pair pair{own, collider, false};
    const bool isPiece = std::ranges::any_of(touching, [&](const Contacts::Pair& other) {
      return other.mover == own && !other.isTrigger && other.other->Tag() == collider->Tag();
    });
    const bool isLeaving = dCalcVectorDot3(dBodyGetLinearVel(body), geom.normal) > kLeavingSpeed;
    if (!isPiece && !isLeaving) touching.push_back(pair);
  }
}

void Simulation::Substep(const std::vector<Mover>& movers) {
  std::vector<Contacts::Pair> touching;
  for (const Mover& mover : movers) {
    if (mover.shape->IsFree()) FollowBody(*mover.shape);
    Collide(mover, touching);
  }
  contacts.Update(touching);

  // The solver forgets its forces after each substep.
  for (const Body& body : bodies) {
    const Vec3 force = body.Acceleration() * body.component->mass;
    dBodySetForce(body.id, force.x, force.y, force.z);
  }
  dWorldStep(world, Time::kStep / kSubsteps);
  dJointGroupEmpty(joints);
}
