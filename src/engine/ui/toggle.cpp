/*
 * Switches a toggle and, within a group, turns the others off before reporting the change.
 */
#include "engine/ui/toggle.h"

void Toggle::SetOn(bool value) {
  if (std::exchange(on, value) == value) return;
  if (const ToggleGroup* group = GetNode().FindAbove<ToggleGroup>(); group && on) {
    for (Toggle* other : group->GetNode().FindAllBelow<Toggle>()) {
      // Each reports its own change; being off, it does not search the group again.
      if (other != this) other->SetOn(false);
    }
  }
  onChanged(value);
}

void Toggle::OnClick() { SetOn(!on || GetNode().FindAbove<ToggleGroup>()); }

void Toggle::Arrange() {
  Control::Arrange();
  if (onMark) onMark->SetActive(on);
  if (offMark) offMark->SetActive(!on);
}
