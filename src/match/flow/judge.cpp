/*
 * Shows the overlay for a call and hides it again after kCallTime; the deuce banner also raises
 * the static DeuseFlag for as long as it is up.
 */
#include "match/flow/judge.h"

#include "engine/scene/node.h"

void Judge::JudgeAnim(BallJugle judge) {
  const Ref<Node> overlay = Overlay(judge);
  if (!overlay) return;
  overlay->Show();
  StartRoutine(JudgeClose(overlay));
}

Routine Judge::JudgeClose(Ref<Node> closeObje) {
  co_await Seconds(kCallTime);
  closeObje->Hide();
}

void Judge::DeuseJudge() {
  // GameReset tests this flag as soon as SetChenge returns, to lengthen the wait for the serve, so
  // it must be set at once.
  DeuseFlag = true;
  deuse->Show();
  After(kCallTime, [this] {
    DeuseFlag = false;
    deuse->Hide();
  });
}

Ref<Node> Judge::Overlay(BallJugle judge) const {
  switch (judge) {
    case BallJugle::Out: return outUI;
    case BallJugle::Net: return netUI;
    case BallJugle::TwoBounds: return twoBoundsUI;
    case BallJugle::Let: return letUI;
    case BallJugle::ZeroBounce: break;
  }
  return nullptr;
}
