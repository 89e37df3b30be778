/*
 * Works out whether a control can be used, and tells `onState` when its state changes.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas.h"

bool Control::IsUsable() const {
  if (!interactable || !IsEnabled() || !GetNode().IsActive()) return false;
  for (const Node* node = &GetNode(); node; node = node->Parent()) {
    const CanvasGroup* group = FindWidget<CanvasGroup>(*node);
    if (group && !group->interactable) return false;
  }
  return true;
}

ControlState Control::State() const {
  return !IsUsable() ? ControlState::Disabled : pressed ? ControlState::Pressed : ControlState::Normal;
}

void Control::Arrange() {
  if (!onState) return;
  const ControlState state = State();
  // The state is stored before the call; the empty first value differs from every state, so the
  // first one is reported too.
  if (std::exchange(shownState, state) != state) Guarded([&] { onState(state); });
}
