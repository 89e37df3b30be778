/*
 * Builds modal dialogs: a dimming veil over the canvas and a card on it that springs open and
 * shrinks away. AddDialogFrame makes the hidden root, the veil and the frame, each with its own
 * "Open" and "Close" animation, and the Dialog constructor dresses the frame with a ribbon and a
 * column. The other methods then add texts and buttons. Opening and closing both go through
 * OldMainManager::DialogActive, by way of the actions from Opener and Closer.
 */
#include "scenes/kit/dialog.h"

#include <span>

#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/dim.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/widgets/dialog_open_close.h"

using namespace Theme;

namespace {

constexpr float kOpenSeconds = 0.36f;
constexpr float kCloseSeconds = 0.16f;
constexpr Vec2 kRibbon{262, 50};

void AddBackFilter(Node& root) {
  Node& filter = Fill(AddNode(root, "Back Filter"));
  Box& veil = filter.Add<Box>(kBannerStrip.WithAlpha(0.7f));
  veil.takesTouches = true;
  Dim& dim = filter.Add<Dim>(veil);
  // The unscaled clock lets a dialog open and close even while game time is slowed or stopped.
  Animator& animator = filter.Add<Animator>(Animator::Clock::Unscaled);
  animator.State("Open", kOpenSeconds, [&dim](float t) { dim.strength = Ease::OutCubic(t); });
  animator.State("Close", kCloseSeconds, [&dim](float t) { dim.strength = 1 - t; });
}

/// Fades a card away while a later dialog beside it is open, so that stacked dialogs do not show through.
class StepBack : public Component {
 public:
  // Without this, a dialog hidden while covered would come back already faded.
  void OnDisable() override { faded = 0; }
  void LateUpdate() override {
    const Node& dialog = *GetNode().Parent();
    const auto later = std::span(dialog.Parent()->Children()).subspan(dialog.SiblingIndex() + 1);
    const bool isCovered = std::ranges::any_of(later, [](const auto& other) {
      // Siblings need not be dialogs, so the component is looked for before IsOpen is asked.
      return other->template Find<DialogOpenClose>() && DialogOpenClose::IsOpen(*other);
    });
    // The frame's animations write the same alpha. While nothing covers the card and no fade is
    // left to undo, returning here leaves the alpha to them.
    if (!isCovered && faded == 0) return;
    // The step is taken once a frame whatever the frame's length, so a full fade takes seven
    // frames: six reach 0.9 and the seventh stops at 1.
    faded = MoveTowards(faded, isCovered ? 1 : 0, 0.15f);
    GetNode().Get<CanvasGroup>().alpha = 1 - faded;
  }

 private:
  float faded = 0;
};

Action Switch(Ref<Node> dialog, bool on) {
  return [dialog, on] { OldMainManager::DialogActive(on, dialog); };
}

}  // namespace

Node& AddDialogFrame(Node& canvas, std::string name) {
  Node& root = Fill(AddNode(canvas, std::move(name)));
  root.Hide();
  AddBackFilter(root);

  Node& frame = AddNode(root, "Frame", {Dialog::kWidth, 0}, {0, kBannerHeight / 2 - 12});
  CanvasGroup& group = frame.Add<CanvasGroup>();
  Animator& animator = frame.Add<Animator>(Animator::Clock::Unscaled);
  animator.State("Open", kOpenSeconds, [&frame, &group](float t) {
    frame.localScale = Vec3(Eased(0.75f, 1.f, t, Ease::OutBack));
    // The card is opaque a third of the way in, after 0.12 of the 0.36 seconds, while the scale is
    // still springing.
    group.alpha = Clamp01(t * 3);
    group.blocksTouches = true;
  });
  animator.State("Close", kCloseSeconds, [&frame, &group](float t) {
    frame.localScale = Vec3(Eased(1.f, 0.8f, t, Ease::In));
    group.alpha = 1 - t;
    // The card stops taking touches as soon as it starts to close. The same group serves the next
    // opening, which is why "Open" has to switch them back on.
    group.blocksTouches = false;
  });
  root.Add<DialogOpenClose>().fast = true;
  return frame;
}

Dialog::Dialog(Node& canvas, std::string name, Caption heading, Color titleColor)
    : body(&AddDialogFrame(canvas, std::move(name))) {
  root = body->Parent();
  body->Add<StepBack>();
  DressAsCard(*body);
  const float side = (kWidth - kInnerWidth) / 2;
  // The ribbon is 50 high and pinned 25 above the card's top, so its lower half covers the first
  // 25 units inside. The top padding of 47 leaves 22 between the ribbon and the content.
  body->Add<Column>(Flow{.gap = 12, .padding = {side, side, kRibbon.y / 2 + 22, side}, .fit = true});
  title = &AddRibbon(*body, std::move(heading), kRibbon, titleColor);
  title->fontSize = 24;
  Pin(*title->GetNode().Parent(), {.top = -kRibbon.y / 2});
}

Label& Dialog::Message(Caption text) { return AddParagraph(*body, std::move(text)); }

Label& Dialog::Note(Caption text) { return AddParagraph(*body, std::move(text), kSmall, kSoftInk); }

PushButton Dialog::Primary(std::string name, Caption text, Action onClick) {
  return Add(std::move(name), std::move(text), Tone::Primary, std::move(onClick));
}

PushButton Dialog::Secondary(std::string name, Caption text, Action onClick) {
  return Add(std::move(name), std::move(text), Tone::Secondary, std::move(onClick));
}

PushButton Dialog::Add(std::string name, Caption text, Tone tone, Action onClick) {
  PushButton button(row ? *row : *column, std::move(name), std::move(text), tone, std::move(onClick));
  // In a row the button takes the row's height, and its text size with it, and then a share of the
  // width. Once BeginRow has been called, later buttons go into that row until the next BeginRow.
  if (row) button.Sized(row->size).Wide();
  return button;
}

PushButton Dialog::Cancel(Caption text) {
  return Add(CloserName(root->name), std::move(text), Tone::Quiet, Closer()).Cancelling();
}

PushButton Dialog::Acknowledge(Caption text) { return Primary(CloserName(root->name), std::move(text), Closer()); }

Node& Dialog::BeginRow(float height) { return *(row = &AddRow(*column, height)); }

Node& Dialog::BeginColumn() { return *(column = &AddColumn(*body, {.gap = 12, .fit = true})); }

PushButton Dialog::CloseButton() { return CloseButton(CloserName(root->name), Closer()); }

PushButton Dialog::CloseButton(std::string name, Action onClick) {
  PushButton button = IconButton(*body, std::move(name), Icon("close"), std::move(onClick));
  button.Cancelling().Root().size = {kTouchTarget, kTouchTarget + 2};
  Pin(button.Root(), {.right = -10, .top = -18});
  return button;
}

// The action holds a reference to the root node and not to this Dialog, so it still works after
// the Dialog object has gone.
Action Dialog::Opener() const { return Switch(root, true); }

Action Dialog::Closer() const { return Switch(root, false); }
