#include "match/flow/match_controller_base.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/store/store.h"
#include "match/camera/camera_move.h"
#include "match/flow/judge.h"
#include "match/flow/point_manager_base.h"
#include "match/racket/player_racket.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/review/second_rate_dialog.h"
#include "shell/sound/sound_manager.h"

void MatchControllerBase::Awake() { Training = false; }

void MatchControllerBase::Start() {
  GameControllerBase::Start();
  OldMainManager::NewSceneBackAction({});
  SoundManager::PlayBgm(SoundName::Bgm::BGM_GameNormal);
  serverIsPlayer = firstServerIsPlayer;
}

void MatchControllerBase::StartPlay() {
  GiveServeTo(firstServerIsPlayer);
  addInterval = serveChengeAnimTime - serveIntervalTime;  // The first serve waits for its banner alone.
  Resume();
}

void MatchControllerBase::Resume() {
  pause = false;
  PrepareServe();
  StartSet();
  OldMainManager::NewSceneBackAction(WhileAlive([this] { PauseButton(); }));
}

Routine MatchControllerBase::RallyEnd(bool let, Action judgeAnim) {
  Store::Save();  // A coin from the table has waited for this, since writing could make the rally stutter.
  if (judgeAnim) {
    judgeAnim();
    co_await Seconds(judgeAnimTime);
  }
  // An exit from the pause dialog lets time run again, but what the ball does behind the ad or the fade must not count.
  while (pause) co_await NextFrame();
  serveInterval = true;
  addInterval = 0;
  let ? Let() : GameReset();
  StartSet();
}

void MatchControllerBase::GameReset() {
  const bool setEnd = pointManager->SetChenge(pointIsPlayer);
  if (gameEnd) return Result();
  player->StaminaRecovery();
  Opponent().StaminaRecovery();
  mainCamera->MoveReset();
  if (continueSet) return;

  if (setEnd) {
    SetChenge();
  } else if (++serveChengeCount >= kServesPerTurn) {
    GiveServeTo(!serverIsPlayer);
  }
  if (pointManager->Deuce()) ++serveChengeCount;  // One serve each.
  if (Judge::DeuseFlag) addInterval += Judge::kCallTime;
  PrepareServe();
}

void MatchControllerBase::PrepareServe() {
  serve = false;
  pointIsPlayer = !serverIsPlayer;
  StartRoutine(ServeInterval(serveIntervalTime + addInterval));
}

void MatchControllerBase::SetChenge() {
  Log::Info("チェンジするよ");
  stage->SetLocalEuler(stage->LocalEuler() + Vec3(0, 180, 0));
  firstServerIsPlayer = !firstServerIsPlayer;
  GiveServeTo(firstServerIsPlayer);
}

void MatchControllerBase::GiveServeTo(bool isPlayer) {
  serverIsPlayer = isPlayer;
  serveChengeCount = 0;
  addInterval = serveChengeAnimTime;
  StartRoutine(ServeChengeUI(isPlayer));
}

Routine MatchControllerBase::ServeChengeUI(bool isPlayer) {
  if (Judge::DeuseFlag) co_await Seconds(Judge::kCallTime);  // Let the deuce banner finish first.
  const Ref<Node> banner = isPlayer ? playerServeUI : enemyServeUI;
  banner->Show();
  co_await Seconds(serveChengeAnimTime);
  banner->Hide();
}

void MatchControllerBase::Result() {
  sendResult = pointManager->WinPlayer1() ? Won : Lost;
  OldMainManager::SetBackAction({});
  secondRateDialog->RateCheck(sendResult == Won);
  SendResult();
  Store::Save();
}
