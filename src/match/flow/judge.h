#pragma once

#include "engine/scene/component.h"

/// Shows the umpire's call when a rally ends, and the deuce banner.
class Judge : public Component {
 public:
  enum class BallJugle { Out, Net, TwoBounds, Let, ZeroBounce };

  /// How long a call or the deuce banner stays up.
  static constexpr float kCallTime = 1;
  /// The deuce banner is showing, so the next serve must wait for it.
  static inline bool DeuseFlag = false;

  Ref<Node> outUI, netUI, twoBoundsUI, letUI, deuse;

  /// ZeroBounce is not called out.
  void JudgeAnim(BallJugle judge);
  void DeuseJudge();

 private:
  Ref<Node> Overlay(BallJugle judge) const;
  static Routine JudgeClose(Ref<Node> closeObje);
};
