/*
 * Turns lists of touching pairs into enter and exit callbacks. Update compares a new list with the
 * remembered one and queues the differences; Deliver later empties the queue. Several updates may
 * come before one delivery, so a contact that begins and ends between two deliveries still reports
 * both, in that order.
 */
#include "engine/physics/contacts.h"

#include "engine/scene/node.h"

namespace {

using Hook = void (Component::*)(Collider&);

Hook HookFor(bool isTrigger, bool began) {
  if (isTrigger) return began ? &Component::OnTriggerEnter : &Component::OnTriggerExit;
  return began ? &Component::OnCollisionEnter : &Component::OnCollisionExit;
}

void Tell(Node& node, Hook hook, Collider& other) {
  // By index, since a callback may add components.
  for (std::size_t i = 0; i < node.Components().size(); ++i) {
    Component& component = *node.Components()[i];
    if (component.IsRunning()) Guarded([&] { (component.*hook)(other); });
  }
}

bool Holds(const std::vector<Contacts::Pair>& pairs, const Contacts::Pair& pair) {
  return std::ranges::find(pairs, pair) != pairs.end();
}

}  // namespace

bool Contacts::Touches(const Pair& pair) const { return Holds(touching, pair); }

void Contacts::Update(const std::vector<Pair>& now) {
  for (const Pair& pair : touching) {
    if (!Holds(now, pair)) changes.push_back({pair, false});
  }
  // The remembered list stays as it was during this loop, so a new pair that is listed twice would
  // be announced twice.
  for (const Pair& pair : now) {
    if (!Touches(pair)) changes.push_back({pair, true});
  }
  // Replaced only now, because both loops compare against the old list.
  touching = now;
}

void Contacts::Forget(const Collider& collider) {
  // Changes already queued for the collider stay in the queue; Deliver skips them if it is no
  // longer running.
  std::erase_if(touching, [&](const Pair& pair) { return pair.mover == &collider || pair.other == &collider; });
}

void Contacts::Deliver() {
  // The queue is taken out first, so a change that a callback causes waits for the next delivery
  // instead of growing the list being walked.
  for (const auto& [pair, began] : std::exchange(changes, {})) {
    // An earlier callback may have switched one off, as a target does so as to count only once.
    if (!pair.mover->IsRunning() || !pair.other->IsRunning()) continue;
    const Hook hook = HookFor(pair.isTrigger, began);
    Tell(pair.mover->GetNode(), hook, *pair.other);
    Tell(pair.other->GetNode(), hook, *pair.mover);
  }
}
