/*
 * Keeps the scene tree: who owns whom, where each node stands and whether it is active. Poses are
 * stored relative to the parent and worked out through the ancestors at each call, whereas
 * `active` is cached and must be refreshed when a switch or a parent changes. `RefreshActive` does
 * so and hands the components concerned to the world, which calls their hooks.
 */
#include "engine/scene/node.h"

#include <fmt/format.h>

#include <limits>

#include "engine/scene/world.h"

Node& Node::AddChild(std::string childName) {
  Node& child = *children.emplace_back(std::make_unique<Node>());
  child.name = std::move(childName);
  child.layer = layer;
  child.parent = this;
  child.active = active;
  return child;
}

Node* Node::FindNode(std::string_view wanted) const {
  for (const auto& child : children) {
    if (child->name == wanted) return child.get();
    if (Node* found = child->FindNode(wanted)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

void Node::SetParent(Node& newParent, bool keepWorldPose) {
  // A root has no parent to be detached from, and a node moved below itself would form a ring cut
  // off from the tree.
  if (!parent || newParent.IsWithin(*this))
    throw std::logic_error(fmt::format("cannot move the node '{}' there", name));
  if (keepWorldPose) {
    // Worked out while the old parent is still in place, since the world pose is read through it.
    localPosition = newParent.ToLocal(Position());
    localRotation = glm::inverse(newParent.Rotation()) * Rotation();
    localScale = Scale() / newParent.Scale();
  }
  newParent.children.push_back(Detach());
  parent = &newParent;
  RefreshActive();
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  auto self = Detach();
  // The index counts without the node itself: of four children, moving the second to 3 leaves
  // three and puts it behind them.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Node::MoveToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Node::Persist() { SetParent(World::Get().PersistentRoot(), true); }

void Node::Destroy(float delay) { World::Get().Doom(*this, delay); }

void Node::DestroyChildren() {
  for (const auto& child : children) child->Destroy();
}

void Node::SetActive(bool on) {
  activeSelf = on;
  RefreshActive();
}

void Node::Visit(const std::function<void(Node&)>& visit) {
  visit(*this);
  // By index, since `visit` may add children.
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->Visit(visit);
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
  // Scale, then rotation, then translation, as in `LocalMatrix`: with scale 2, a quarter turn
  // about z and position (5, 0, 0), the point (1, 0, 0) becomes (5, 2, 0).
  const Vec3 inParent = localPosition + localRotation * (localScale * localPoint);
  return parent ? parent->ToWorld(inParent) : inParent;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
  return glm::inverse(localRotation) * (inParent - localPosition) / localScale;
}

Mat4 Node::LocalMatrix() const {
  Mat4 matrix = glm::mat4_cast(localRotation);
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
  matrix[3] = Vec4(localPosition, 1);
  return matrix;
}

void Node::Attach(std::unique_ptr<Component> component, unsigned phases) {
  Component& added = *components.emplace_back(std::move(component));
  added.owner = this;
  added.phases = phases;
  // Needs the owner set. The creation number comes only afterwards, in `Admit`, so components
  // added inside this hook come before this one in every phase.
  added.OnAttach();
  World::Get().Admit(added);
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void Node::RefreshActive() {
  // The whole subtree has its new state before any of its components hears of it.
  std::vector<Component*> affected;
  SpreadActive(affected);
  World::Get().Reconcile(std::move(affected));
}

void Node::SpreadActive(std::vector<Component*>& affected) {
  const bool now = activeSelf && (!parent || parent->active);
  // What lies below depends on this node's state and on switches that have not changed, so the
  // descent can end here.
  if (now == active) return;
  active = now;
  for (const auto& component : components) {
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->SpreadActive(affected);
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(fmt::format("the node '{}' has no {}", name, type.name()));
}

WakeLater::WakeLater() { World::Get().HoldWakes(); }

WakeLater::~WakeLater() noexcept(false) { World::Get().ReleaseWakes(); }
