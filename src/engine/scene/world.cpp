/*
 * Decides when components wake, run, start and die. Changes of state end in `Reconcile`, which
 * compares what should hold with what does and calls the hooks for the difference. A component
 * that begins to run for the first time waits in `pendingStarts` until `RunStarts` enters it in
 * the phase lists that `Run` walks. `Doom` only takes a note; objects are freed in `DestroyDoomed`
 * and `ClearScene`, so a pointer held across an ordinary hook stays good.
 */
#include "engine/scene/world.h"

#include "engine/scene/routines.h"

namespace {

void SortByCreation(std::vector<Component*>& components) {
  std::ranges::sort(components, {}, &Component::CreationOrder);
}

/// Empties `refs` and gives those that still exist, in creation order.
std::vector<Component*> Take(std::vector<Ref<Component>>& refs) {
  std::vector<Component*> components;
  for (const auto& ref : std::exchange(refs, {})) {
    if (ref) components.push_back(ref.Get());
  }
  SortByCreation(components);
  return components;
}

void Gather(Node& root, std::vector<Component*>& components) {
  root.Visit([&](Node& node) {
    for (const auto& component : node.Components()) components.push_back(component.get());
  });
}

}  // namespace

World::World() { persistentRoot.name = "Persistent"; }

World& World::Get() {
  // Never destroyed: components may refer to statics that would be gone by then.
  static World& world = *new World;
  return world;
}

void World::Admit(Component& component) {
  component.order = ++created;
  Reconcile(component);
}

void World::Reconcile(Component& component) {
  // Asked again after `Awake`, which may hide the node. Each flag is set before its hook is
  // called, as hooks can lead back in here: a component that disables itself in `Awake` is not
  // woken twice and gets no `OnEnable` until it is enabled again.
  const auto isLive = [&] { return component.owner->IsActive() && !component.dying; };
  if (!component.awake && isLive()) {
    if (wakeHolds > 0) return heldWakes.push_back(component);
    component.awake = true;
    Guarded([&] { component.Awake(); });
  }

  const bool run = component.awake && component.enabled && isLive();
  if (run == component.running) return;
  component.running = run;
  if (component.started) {
    SetListed(component, run);
  } else if (run) {
    pendingStarts.emplace_back(component);
  }
  Guarded([&] { run ? component.OnEnable() : component.OnDisable(); });
}

void World::Reconcile(std::vector<Component*> components) {
  SortByCreation(components);
  for (Component* component : components) Reconcile(*component);
}

void World::ReleaseWakes() {
  // What a failed builder left half wired is not woken while its exception is on its way.
  if (--wakeHolds == 0 && std::uncaught_exceptions() == 0) Reconcile(Take(heldWakes));
}

void World::RunStarts() {
  while (!pendingStarts.empty()) {
    for (Component* component : Take(pendingStarts)) {
      // An earlier start may have hidden it, and one that was hidden and shown again before its
      // start is noted twice.
      if (!component->running || component->started) continue;
      component->started = true;
      // Listed before `Start`, so that a component which disables itself there is taken off again.
      SetListed(*component, true);
      Guarded([&] { component->Start(); });
    }
  }
}

void World::Run(Phase phase) {
  constexpr void (Component::*kHooks[])() = {&Component::FixedUpdate, &Component::Update, &Component::Animate,
                                             &Component::LateUpdate};
  const auto hook = kHooks[static_cast<int>(phase)];
  const auto& list = phaseLists[static_cast<int>(phase)];
  // Each next one is looked up afresh, since a hook may show or hide anything.
  for (auto next = list.begin(); next != list.end();) {
    Component& component = *next->second;
    Guarded([&] { (component.*hook)(); });
    // Of 3, 5 and 8, if 3 hides 5 the next is 8. A started component numbered 6 that 5 shows still
    // gets its turn, one numbered 2 does not.
    next = list.upper_bound(component.order);
  }
}

void World::Broadcast(const std::function<void(Component&)>& call) {
  std::vector<Component*> components;
  Gather(persistentRoot, components);
  Gather(*sceneRoot, components);
  SortByCreation(components);
  for (Component* component : components) {
    if (component->running) Guarded([&] { call(*component); });
  }
}

void World::Doom(Node& node, float delay) {
  if (!node.parent) throw std::logic_error("a root cannot be destroyed");
  doomedNodes.push_back({node, Time::Now() + delay});
}

void World::Doom(Component& component) { doomedComponents.emplace_back(component); }

void World::DestroyDoomed() {
  // The list is swapped out, since last hooks may doom more; a component doomed by one of them
  // here waits for the next call.
  for (const Ref<Component>& doomed : std::exchange(doomedComponents, {})) {
    Component* component = doomed.Get();
    if (!component) continue;
    Retire({component});
    std::erase_if(component->owner->components, [&](const auto& held) { return held.get() == component; });
  }
  for (const DoomedNode& doomed : std::exchange(doomedNodes, {})) {
    if (!doomed.node) continue;
    // As a float, 0.1 lies a little above six frames of 1/60 s; without the slack that delay would
    // last a seventh.
    if (doomed.time > Time::Now() + 1e-5) {
      doomedNodes.push_back(doomed);
      continue;
    }
    Node& node = *doomed.node;
    RetireSubtree(node);
    node.Detach();
  }
  Routines::Sweep();
}

void World::ClearScene() {
  RetireSubtree(*sceneRoot);
  sceneRoot = std::make_unique<Node>();
}

void World::SetListed(Component& component, bool listed) {
  for (std::size_t phase = 0; phase < phaseLists.size(); ++phase) {
    // Bit 1 is `Update` and bit 3 `LateUpdate`, so overriding just these two gives 10 and touches
    // two lists.
    if (!(component.phases >> phase & 1)) continue;
    if (listed) {
      phaseLists[phase].emplace(component.order, &component);
    } else {
      phaseLists[phase].erase(component.order);
    }
  }
}

void World::Retire(std::vector<Component*> components) {
  for (Component* component : components) {
    // All are marked before any hook runs, so that none can be woken or given a routine by
    // another's last hook. Every `OnDisable` of the group then comes before its first `OnDestroy`.
    component->dying = true;
    component->StopAllRoutines();
  }
  SortByCreation(components);
  for (Component* component : components) Reconcile(*component);
  for (Component* component : components) {
    if (component->awake) Guarded([&] { component->OnDestroy(); });
  }
  // Frees the ended coroutine frames while the components still exist, since locals in them may
  // refer to these.
  Routines::Sweep();
}

void World::RetireSubtree(Node& root) {
  // Again until none is left, since a last hook may add components to the subtree.
  for (;;) {
    std::vector<Component*> components;
    Gather(root, components);
    std::erase_if(components, [](const Component* component) { return component->dying; });
    if (components.empty()) break;
    Retire(std::move(components));
  }
  root.Visit([](Node& node) {
    node.Expire();
    for (const auto& component : node.components) component->Expire();
  });
}
