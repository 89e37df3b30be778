#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/scene/node.h"

/// Owns the node trees and takes components through their lives. The game sees it only through `Node`, `Component` and
/// `Scenes`. Memory is freed in `DestroyDoomed` and `ClearScene` alone, so a pointer stays good for a whole phase.
class World {
 public:
  static World& Get();

  Node& SceneRoot() { return *sceneRoot; }
  Node& PersistentRoot() { return persistentRoot; }

  void Admit(Component& component);
  /// Wakes, enables or disables a component as its switches now demand.
  void Reconcile(Component& component);
  void Reconcile(std::vector<Component*> components);
  void HoldWakes() { ++wakeHolds; }
  void ReleaseWakes();

  void RunStarts();
  void Run(Phase phase);
  /// Calls every running component, in creation order.
  void Broadcast(const std::function<void(Component&)>& call);

  void Doom(Node& node, float delay);
  void Doom(Component& component);
  void DestroyDoomed();
  /// Destroys everything that does not persist.
  void ClearScene();

 private:
  struct DoomedNode {
    Ref<Node> node;
    double time;
  };

  World();
  void SetListed(Component& component, bool listed);
  void Retire(std::vector<Component*> components);
  void RetireSubtree(Node& root);

  std::unique_ptr<Node> sceneRoot = std::make_unique<Node>();
  Node persistentRoot;
  std::uint64_t created = 0;
  int wakeHolds = 0;
  std::vector<Ref<Component>> heldWakes;
  std::vector<Ref<Component>> pendingStarts;
  std::array<std::map<std::uint64_t, Component*>, 4> phaseLists;
  std::vector<DoomedNode> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
};
