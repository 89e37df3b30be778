/*
 * Runs a dialog through opening, closing and hiding. OnEnable plays it in, End starts the way out,
 * and Update counts closeTimer down before hiding the node. closeFlg marks the time in between,
 * and the static functions fall back to plain showing and hiding for nodes without this component.
 */
#include "shell/widgets/dialog_open_close.h"

#include "engine/anim/animator.h"

namespace {

constexpr float kDismissSeconds = 0.1f;

/// Those that have been shown, some of which may have gone since.
std::vector<Ref<Node>> shown;

Animator& AnimatorOf(Node& dialog, std::string_view child) { return Ref(dialog.FindNode(child))->Get<Animator>(); }

}  // namespace

void DialogOpenClose::Open() {
  // Hiding first makes Show enable the node anew, so OnEnable clears closeFlg and plays "Open".
  if (closeFlg) GetNode().Hide();
  GetNode().Show();
}

void DialogOpenClose::Show(Node& dialog) {
  auto* animation = dialog.Find<DialogOpenClose>();
  animation ? animation->Open() : dialog.Show();
}

void DialogOpenClose::Dismiss(Node& dialog) {
  auto* animation = dialog.Find<DialogOpenClose>();
  animation ? animation->End(kDismissSeconds) : dialog.Hide();
}

bool DialogOpenClose::IsOpen(const Node& dialog) {
  const auto* animation = dialog.Find<DialogOpenClose>();
  return dialog.IsActiveSelf() && !(animation && animation->closeFlg);
}

bool DialogOpenClose::AnyShown() {
  // A dialog is added at each enabling and may stand here twice; hidden or destroyed ones are
  // dropped at this query.
  std::erase_if(shown, [](const Ref<Node>& dialog) { return !dialog || !dialog->IsActive(); });
  return !shown.empty();
}

void DialogOpenClose::Awake() {
  frameAnim = AnimatorOf(GetNode(), "Frame");
  backFilterAnim = AnimatorOf(GetNode(), "Back Filter");
}

void DialogOpenClose::OnEnable() {
  shown.emplace_back(GetNode());
  closeFlg = false;
  GetNode().MoveToFront();
  Play("Open");
}

void DialogOpenClose::Update() {
  if (!closeFlg) return;
  // With time stopped, 0.1 seconds run out in seven frames of 0.015.
  closeTimer -= Time::Delta() > 0 ? Time::Delta() : 0.015f;  // A paused match closes its dialogs too.
  if (closeTimer >= 0) return;
  closeFlg = false;
  GetNode().Hide();
}

void DialogOpenClose::End(float seconds) {
  // Update would not count down for a component that is not running, so the node is hidden at
  // once.
  if (!IsRunning()) return GetNode().Hide();
  if (closeFlg) return;
  closeFlg = true;
  closeTimer = seconds;
  Play("Close");
}

void DialogOpenClose::Play(std::string_view state) {
  for (const Ref<Animator>& animator : {frameAnim, backFilterAnim}) {
    animator->speed = fast ? 1.5f : 1;
    animator->Play(state);
  }
}
