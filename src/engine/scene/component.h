#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

class Collider;
class Node;
class Widget;

/// A piece of behaviour on a node. It overrides the hooks that it needs and costs nothing in the other phases.
/// Its node is not known in its constructor; `OnAttach` is the first place to use it.
class Component : public Object {
 public:
  /// Inside `Node::Add`, even on a hidden node: makes the parts that a builder then dresses.
  virtual void OnAttach() {}
  /// Once, when its node is first active and the scene or template around it is whole.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before its first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  /// After updates and routines: poses nodes for this frame's picture.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only on a component that has woken.
  virtual void OnDestroy() {}

  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  /// Spares the interface a dynamic cast for every component in every frame.
  virtual Widget* AsWidget() { return nullptr; }

  Node& GetNode() const { return *owner; }

  /// A disabled component gets no updates; its routines run on.
  void SetEnabled(bool on);
  bool IsEnabled() const { return enabled; }
  /// Awake, enabled and on an active node.
  bool IsRunning() const { return running; }
  /// Grows with each component made; the order within every phase.
  std::uint64_t CreationOrder() const { return order; }

  /// Runs the routine to its first wait at once. It ends when this node is hidden or destroyed, and does not start on a
  /// hidden one.
  RoutineHandle StartRoutine(Routine routine);
  /// Calls `action` after this many seconds of game time, as a routine.
  RoutineHandle After(float seconds, Action action);
  void StopAllRoutines();

  /// Takes this component off its node at the end of the frame.
  void Remove();

 private:
  friend class Node;
  friend class World;

  Node* owner = nullptr;
  std::uint64_t order = 0;
  unsigned phases = 0;
  bool enabled = true;
  bool awake = false;
  bool running = false;
  bool started = false;
  bool dying = false;
  bool hasRoutines = false;
};

/// The recurring hooks, in the order of a frame.
enum class Phase { FixedUpdate, Update, Animate, LateUpdate };

/// One bit for each phase whose hook `T` overrides.
template <class T>
constexpr unsigned PhasesOf() {
  using Inherited = void (Component::*)();
  // A hook that cannot even be named from here is a private override.
  // clang-format off
  return unsigned{!requires { { &T::FixedUpdate } -> std::same_as<Inherited>; }} << int(Phase::FixedUpdate) |
         unsigned{!requires { { &T::Update } -> std::same_as<Inherited>; }} << int(Phase::Update) |
         unsigned{!requires { { &T::Animate } -> std::same_as<Inherited>; }} << int(Phase::Animate) |
         unsigned{!requires { { &T::LateUpdate } -> std::same_as<Inherited>; }} << int(Phase::LateUpdate);
// clang-format on
}
