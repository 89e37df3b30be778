/*
 * Disables the button on enabling and frees it after activateTime.
 */
#include "shell/widgets/delayed_active_button.h"

#include "engine/ui/button.h"

void DelayedActiveButton::OnEnable() {
  button->interactable = false;
  // Drops an earlier showing's timer, which would free the button too soon.
  StopAllRoutines();
  After(activateTime, [this] { button->interactable = true; });
}
