#pragma once

#include <functional>

#include "scenes/kit/dialog.h"

class ContinueOffer;
class GameControllerBase;

/// A layer over the whole canvas that is shown only while `condition` holds.
Node& AddLayerWhile(Node& canvas, std::string name, std::function<bool()> condition);

/// Adds the pause button to the top right corner.
void AddPauseButton(Node& canvas, GameControllerBase& controller);
/// The controller's pause dialog with its resume button. The scene adds its own ways out.
Dialog BuildPauseDialog(Node& canvas, GameControllerBase& controller);

/// Adds a button that plays a rewarded video and then calls `reward`.
PushButton AddVideoButton(Dialog& dialog, std::string name, Caption text, Action reward);

/// The offer of a continue, and the coin shop that it opens when coins are short.
struct ContinueDialog {
  /// `onContinue` is told whether a video has paid for it.
  ContinueDialog(Node& canvas, Caption text, std::function<void(bool)> onContinue, Action onCancel);

  Ref<ContinueOffer> offer;
  Ref<Label> message;
};

/// Teaches the serve and the return, before the first stage.
Node& BuildStageTutorial(Node& canvas);
/// Announces the ladder's second league.
Node& BuildNewWorldDialog(Node& canvas);
