#pragma once

#include "engine/scene/node.h"

class Animator;

/// Plays a dialog in and out. Its children "Frame" and "Back Filter" have animators with the states "Open" and "Close".
class DialogOpenClose : public Component {
 public:
  /// Shows the dialog; one that is on its way out comes back.
  void Open();
  /// Plays the dialog out and hides it a little later. Further requests are ignored until it opens again.
  void Close() { End(fast ? 1.f / 3 : 0.5f); }
  void Tap() { Close(); }

  // For any dialog's node, with or without this component.
  static void Show(Node& dialog);
  /// Hides the dialog as soon as it has been played out.
  static void Dismiss(Node& dialog);
  /// Shown, and not on its way out.
  static bool IsOpen(const Node& dialog);
  /// Whether any dialog of the scene is on screen, also on its way in or out.
  static bool AnyShown();

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  bool fast = false;

 private:
  void End(float seconds);
  void Play(std::string_view state);

  Ref<Animator> frameAnim, backFilterAnim;
  float closeTimer = 1;
  bool closeFlg = false;
};
