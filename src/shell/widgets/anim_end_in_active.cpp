/*
 * Waits for an animation by state name and playing time, and uses that wait to hide a node.
 */
#include "shell/widgets/anim_end_in_active.h"

#include "engine/anim/animator.h"
#include "shell/navigation/old_main_manager.h"

Wait WaitForAnimation(Ref<Animator> animator) {
  // The name is copied at the call, so a later state can be told from it.
  return Until([animator, state = std::string(animator->CurrentState())] {
    return animator->CurrentState() != state || animator->NormalizedTime() >= 1;
  });
}

Routine AnimEndInActive::HideAtEnd() {
  co_await NextFrame();
  co_await WaitForAnimation(animator);
  m_events();
  if (activeOffObj) activeOffObj->Hide();
  GetNode().Hide();
  OldMainManager::SetBackLock = false;
}
