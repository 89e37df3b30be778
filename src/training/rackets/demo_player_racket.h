#pragma once

#include <string>

#include "match/racket/player_racket.h"

class Animator;

/// The racket of the tutorial's demos. An animation moves it in place of a finger, and its swipes are read as the
/// player's are, so a demo shows just what that swipe does.
class DemoPlayerRacket : public PlayerRacket {
 public:
  Ref<Animator> playerAnimator;
  /// The motion that each rally begins with.
  std::string animatorName = "DemoRacket_1";

  void StartSet() override;
  void LateUpdate() override;

 private:
  /// Always the first racket's, so that a demo is the same for everyone.
  void RacketParaSet() override;
  void Hit();
};
