/*
 * Holds the match flow that controllers share: resetting state at scene start, the pause, the wait
 * before a serve, and the ways out through an ad. Leaving and advancing both pass through AdShow,
 * which mutes the sound and runs the follow-up once the ad reports back. The pause works through
 * the global time scale, so Start and the exit to the title set it to 1 again.
 */
#include "match/flow/game_controller_base.h"

#include "ads/placements/ad_interstitial.h"
#include "ads/placements/ad_sound.h"
#include "data/save_data.h"
#include "data/stage_mst.h"
#include "economy/lives/life_manager.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "match/ball/ball_base.h"
#include "match/flow/judge.h"
#include "match/flow/progress.h"
#include "online/clients/game_history.h"
#include "shell/navigation/scene_change.h"
#include "shell/sound/sound_manager.h"

namespace {
/// The music keeps behind the sound of the ball.
constexpr float kPlayMusicVolume = 0.2f;
}  // namespace

void GameControllerBase::Start() {
  SoundManager::Volume::Bgm = kPlayMusicVolume;
  pause = false;
  gameEnd = false;
  Judge::DeuseFlag = false;  // The last scene may have been left in the middle of the banner.
  Time::scale = 1;
}

void GameControllerBase::Update() {
  if (!gameEnd) playTime += Time::Delta();
}

Routine GameControllerBase::ServeInterval(float intervalTime) {
  co_await Seconds(intervalTime);
  // Until this is cleared the ball's Update accepts no toss; the ball raises it again at each
  // StartSet.
  serveInterval = false;
}

void GameControllerBase::PauseButton() {
  if (PauseDialog->IsActiveSelf()) {
    PauseOff();
  } else {
    PauseOn();
  }
}

// Unlike PauseButton this does not toggle, so a repeated call leaves the game paused.
void GameControllerBase::ForcedPauseButton() { PauseOn(); }

void GameControllerBase::PauseOn() {
  ball->doubleTap = 0;  // The tap on the button is no half of a toss.
  pause = true;
  Time::scale = 0;
  PauseDialog->Show();
}

void GameControllerBase::PauseOff() {
  // The tap that closes the dialog must not count towards a toss either.
  ball->doubleTap = 0;
  pause = false;
  PauseDialog->Hide();
  Time::scale = 1;
}

void GameControllerBase::TitleButton() {
  Time::scale = 1;
  SceneChange::FadeCanvasGroup(SceneName::Title);
}

void GameControllerBase::AdShow(Action endAction) {
  SoundMuteSet();
  // The action is moved into the callback, because the ad can end after this function has
  // returned.
  AdInterstitial::Show([endAction = std::move(endAction)] {
    endAction();
    SoundMuteRelease();
  });
}

void GameControllerBase::LeaveTo(SceneName scene) {
  AdShow([scene] { SceneChange::FadeCanvasGroup(scene); });
}

bool GameControllerBase::PayLife() {
  // Once paid, the flag short-circuits the call, so asking again takes no second life.
  lifePaid = lifePaid || LifeManager::UseLife(1);
  if (!lifePaid) lifeShopDialog->Show();
  return lifePaid;
}

void GameControllerBase::NextStage() {
  // Turns a player without a life away before the ad rather than after it. A life already paid
  // passes even with a count of 0.
  if (!lifePaid && SaveData::LifeCount < 1) return lifeShopDialog->Show();
  // The life is taken after the ad, so that closing the game during it costs nothing.
  AdShow([this] {
    PayLife();
    StageCourse::Start(StageMst::StageNum + 1);
  });
}

void GameControllerBase::SendResultStage(int continueCount, const std::string& setPoint, int getCoin) const {
  const int racket = SaveData::UseRacket;
  Log::Info("ステージ番号{}コンティニュー回数{}使用ラケット{}スコア{}結果プレイ時間{}", StageMst::StageNum,
            continueCount, racket, setPoint, playTime);
  // The record takes the play time in whole seconds, 59.9 becoming 59, while the log above keeps
  // the fraction.
  QL::GameHistory::InsertGameStage(StageMst::StageNum, continueCount, racket, setPoint, sendResult,
                                   static_cast<int>(playTime), getCoin);
  QL::BrimtideUserManager::Send();
}
