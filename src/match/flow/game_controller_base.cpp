#include "match/flow/game_controller_base.h"

#include "engine/scene/node.h"
#include "match/flow/judge.h"

void GameControllerBase::Start() {
  pause = false;
  gameEnd = false;
  Judge::DeuseFlag = false;  // The last scene may have been left in the middle of the banner.
  Time::scale = 1;
}

Routine GameControllerBase::ServeInterval(float intervalTime) {
  co_await Seconds(intervalTime);
  serveInterval = false;
}

void GameControllerBase::PauseOn() {
  pause = true;
  Time::scale = 0;
  PauseDialog->Show();
}

void GameControllerBase::PauseOff() {
  pause = false;
  PauseDialog->Hide();
  Time::scale = 1;
}
