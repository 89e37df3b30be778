#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

/// A place in the scene tree: a name, a pose, children and components. Its parent owns it.
class Node final : public Object {
 public:
  std::string name;
  std::string tag;
  /// 0..31; cameras and ray casts pick layers by mask.
  int layer = 0;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  /// An interface node's rectangle around its position, in canvas units.
  Vec2 size;

  // The tree.

  /// A new last child, active and on this node's layer.
  Node& AddChild(std::string childName = {});
  Node* Parent() const { return parent; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  /// The first node of that name below this one, depth first.
  Node* FindNode(std::string_view wanted) const;
  /// True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  /// Becomes the last child of `newParent`, keeping either its local pose or its place in the world.
  void SetParent(Node& newParent, bool keepWorldPose = false);
  int SiblingIndex() const;
  /// Later siblings are drawn on top; an index past the end means last.
  void SetSiblingIndex(int index);
  void MoveToFront();
  /// Lets this node and all below it survive scene loads.
  void Persist();
  /// Destroys this node and all below it at the end of the frame, or after `delay` seconds of game time.
  void Destroy(float delay = 0);
  void DestroyChildren();

  // Visibility.

  void SetActive(bool on);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  /// Its own switch.
  bool IsActiveSelf() const { return activeSelf; }
  /// Its own switch and those of all its ancestors.
  bool IsActive() const { return active; }

  // Components.

  /// Outside a scene builder, a `Template` or a `WakeLater`, the component wakes inside this call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), PhasesOf<T>());
    return added;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  T* Find() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Like `Find`, but a missing component is an error.
  template <class T>
  T& Get() const {
    T* found = Find<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }
  /// On this node or its nearest ancestor that has one.
  template <class T>
  T* FindAbove() const {
    T* found = Find<T>();
    return found || !parent ? found : parent->FindAbove<T>();
  }
  /// On this node or below it, hidden ones included.
  template <class T>
  T* FindBelow() const {
    T* found = Find<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child) found = (*child)->FindBelow<T>();
    return found;
  }
  template <class T>
  std::vector<T*> FindAllBelow() {
    std::vector<T*> all;
    Visit([&](Node& node) {
      if (T* found = node.Find<T>()) all.push_back(found);
    });
    return all;
  }
  /// Calls `visit` for this node and all below it, in tree order.
  void Visit(const std::function<void(Node&)>& visit);

  // The pose in the world.

  Vec3 Position() const { return parent ? parent->ToWorld(localPosition) : localPosition; }
  void SetPosition(Vec3 position) { localPosition = parent ? parent->ToLocal(position) : position; }
  Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
  void SetRotation(Quat rotation) { localRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation; }
  /// Exact unless a rotated node lies below an unevenly scaled one.
  Vec3 Scale() const { return parent ? parent->Scale() * localScale : localScale; }
  /// Degrees, each within 0..360.
  Vec3 LocalEuler() const { return EulerAngles(localRotation); }
  void SetLocalEuler(Vec3 degrees) { localRotation = Euler(degrees); }
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;
  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const { return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

 private:
  friend class World;

  void Attach(std::unique_ptr<Component> component, unsigned phases);
  std::unique_ptr<Node> Detach();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool activeSelf = true;
  bool active = true;
};

/// While one of these lives no component wakes, so that a group of nodes can be built and wired whole first.
class WakeLater {
 public:
  WakeLater();
  WakeLater(const WakeLater&) = delete;
  WakeLater& operator=(const WakeLater&) = delete;
  ~WakeLater() noexcept(false);
};

/// A builder function that a scene hands to a rule, which calls it for each copy that it needs: a list row, a coin.
template <class T, class... Args>
class Template {
 public:
  Template() = default;
  template <std::invocable<Node&, Args...> Builder>
  Template(Builder builder) : build(std::move(builder)) {}

  explicit operator bool() const { return static_cast<bool>(build); }

  /// Builds a copy under `parent`, then wakes it.
  T& operator()(Node& parent, Args... args) const {
    const WakeLater whole;
    return build(parent, args...);
  }

 private:
  std::function<T&(Node&, Args...)> build;
};
