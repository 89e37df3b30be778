/*
 * Moves the scoreboard through a small state machine that ScoreBoardUpdate advances. Begin sets
 * progress back to 0, so one counter times the slides and the flashing alike.
 */
#include "match/two_player/score_board_offline.h"

#include "engine/scene/node.h"

namespace {
constexpr float kSlideSpeed = 3;
/// After this many blinks the highlight stays on.
constexpr float kBlinks = 2.5f;
}  // namespace

void ScoreBoardOffline::OffLineBattleInitialize() {
  GetNode().localPosition = {kHiddenX, 0, 0};
  Highlight(false);
}

void ScoreBoardOffline::BoardSlide(bool winnerIsPlayer1) {
  pointIsPlayer1 = winnerIsPlayer1;
  Highlight(false);
  Begin(Motion::SlidingIn);
}

Routine ScoreBoardOffline::BoardSlideHide(float waitTime) {
  co_await Seconds(waitTime);
  Begin(Motion::SlidingOut);
}

void ScoreBoardOffline::ScoreBoardUpdate() {
  progress += Time::Delta() * kSlideSpeed;
  switch (motion) {
    case Motion::None: break;
    case Motion::SlidingIn:
      // The clamp keeps the board from overshooting when the last frame carries progress past 1.
      GetNode().localPosition.x = Lerp(kHiddenX, kShownX, Clamp01(progress));
      if (progress >= 1) Begin(Motion::Flashing);
      break;
    // Progress 0.2 is off, 0.7 on, 1.2 off, 1.7 on and 2.2 off; past 2.5 it stays on until another
    // motion begins.
    case Motion::Flashing: Highlight(progress > kBlinks || std::fmod(progress, 1.f) > 0.5f); break;
    case Motion::SlidingOut:
      GetNode().localPosition.x = Lerp(kShownX, kHiddenX, Clamp01(progress));
      if (progress >= 1) Begin(Motion::None);
      break;
  }
}

void ScoreBoardOffline::Begin(Motion next) {
  motion = next;
  progress = 0;
}

void ScoreBoardOffline::Highlight(bool on) const {
  // At most one side is highlighted, and each side shows either its plain frame or its highlighted
  // one.
  const bool first = on && pointIsPlayer1, second = on && !pointIsPlayer1;
  pointGetFrame1->SetActive(first);
  player1Frame->SetActive(!first);
  pointGetFrame2->SetActive(second);
  player2Frame->SetActive(!second);
}
