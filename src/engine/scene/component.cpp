/*
 * Passes a component's requests on to the world, which wakes and runs it, and to the routine list,
 * which gets nothing from a hidden or dying one.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/routines.h"
#include "engine/scene/world.h"

namespace {

Routine CallAfter(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool on) {
  enabled = on;
  if (owner) World::Get().Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner->IsActive() || dying) return {};
  // Set before the start, which already runs the routine up to its first wait, where it may call
  // `StopAllRoutines`.
  hasRoutines = true;
  return Routines::Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, Action action) {
  return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) Routines::StopAllOf(*this);
}

void Component::Remove() { World::Get().Doom(*this); }
