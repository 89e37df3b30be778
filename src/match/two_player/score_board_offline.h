#pragma once

#include "engine/scene/component.h"

/// The two players' scoreboard. It slides in after each rally, flashes the winner's frame, and leaves before the serve.
class ScoreBoardOffline : public Component {
 public:
  /// Its local x, out of view and in view.
  static constexpr float kHiddenX = 270, kShownX = 180;

  Ref<Node> player1Frame, player2Frame;
  Ref<Node> pointGetFrame1, pointGetFrame2;  ///< The same frames, highlighted.

  void OffLineBattleInitialize();
  /// Once a frame.
  void ScoreBoardUpdate();
  void BoardSlide(bool winnerIsPlayer1);
  Routine BoardSlideHide(float waitTime);

 private:
  enum class Motion { None, SlidingIn, Flashing, SlidingOut };

  void Begin(Motion next);
  void Highlight(bool on) const;

  Motion motion = Motion::None;
  float progress = 0;  ///< A slide is over at 1; a flash blinks once in each unit.
  bool pointIsPlayer1 = false;
};
