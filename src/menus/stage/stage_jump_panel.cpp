/*
 * Follow watches the selected stage and brings the button out on a change, then sends it back
 * after two seconds without one. While the panel is open Follow does nothing, so the timer stands
 * still until the closing routine or the toggle clears scrollSelecting.
 */
#include "menus/stage/stage_jump_panel.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr float kButtonStaySeconds = 2;
constexpr float kClosingSeconds = 0.5f;

}  // namespace

void StageJumpPanel::Follow(int selectStageID) {
  if (scrollSelecting || !scrollButtonParent->IsActiveSelf()) return;
  // The first call has no earlier stage to compare with, so entering the screen does not bring the
  // button out.
  if (oldSelectStageID && oldSelectStageID != selectStageID) ScrollCheck(true, false);
  oldSelectStageID = selectStageID;
  if (!scrollChekc) return;
  nonscrollTime += Time::Delta();
  if (nonscrollTime >= kButtonStaySeconds) ScrollCheck(false, false);
}

void StageJumpPanel::ScrollCheck(bool check, bool nonOffMove) {
  // Reset even when the state stays the same, so each further move gives the button its full two
  // seconds again.
  nonscrollTime = 0;
  if (std::exchange(scrollChekc, check) == check) return;
  if (check) {
    scrollMoveAnim->SetTrigger("ScrollActiveButton_On");
  } else if (!nonOffMove) {
    scrollMoveAnim->SetTrigger("ScrollActiveButton_Off");
  }
}

void StageJumpPanel::SelectScrollActive() {
  scrollSelecting = !scrollSelecting;
  if (!scrollSelecting) {
    SoundManager::PlaySe(SoundName::Se::SE_ButtonCancel);
    Close();
    return;
  }
  scrollFilter->Show();
  scrollButtons->Show();
  SoundManager::PlaySe(SoundName::Se::SE_ButtonNormal);
  scrollMoveAnim->SetTrigger("ScrollSelect_On");
}

Routine StageJumpPanel::ScrollActiveOff() {
  scrollMoveAnim->SetTrigger("ScrollSelect_Off");
  ScrollCheck(false, true);  // The button leaves with the panel.
  co_await Seconds(kClosingSeconds);
  scrollFilter->Hide();
  scrollButtons->Hide();
  scrollSelecting = false;
}
