#pragma once

#include "engine/scene/node.h"

class Blur;
class DemoPlayerRacket;
class Label;
class PlayerRacket;
class TrainingGameController;

/// Shows the stroke of the tutorial's current step, over and over, from when its node is shown until it is dismissed.
/// The demo racket and the demo's camera hang below that node.
class DemoController : public Component {
 public:
  Ref<TrainingGameController> trainingGameController;
  Ref<PlayerRacket> playerRacket;
  Ref<DemoPlayerRacket> demoPlayerRacket;
  Ref<Blur> cameraBlur;
  Ref<Node> demoCamera;
  /// What is shown during the demo, and after it.
  Ref<Node> playDemoUis, nonPlayDemoUis;
  Ref<Label> demoText, nextTutorialText;

  /// Plays the demo from its beginning.
  void NextDemoPlay();
  /// Dismisses it and hands the table back to the player.
  void Disable();

  void OnEnable() override;

 private:
  void HandTableTo(PlayerRacket& racket);
  Routine BlurOn();
  Routine BlurOff();

  RoutineHandle blurOn, blurOff;
};
