#include "ads/placements/ad_interstitial.h"

#include "ads/placements/ad_sound.h"
#include "ads/placements/second_service_bridge.h"
#include "data/server_save.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "match/flow/game_controller_base.h"

namespace {

constexpr float kShowLimit = 10;
/// Keeps a finger that is still tapping the exit button off the ad.
constexpr float kShowDelay = 1;

}  // namespace

void AdInterstitial::Start() {
  Instance = this;
  Load();
}

void AdInterstitial::Load() {
  if (!ServerSave::IsUseIronSource) return adLauncher->LoadAd();
  const int share = GameControllerBase::StageGame ? ServerSave::IronSourceParcentStageParcent
                                                  : ServerSave::IronSourceParcentWorldTourParcent;
  if (Random::Range(0, 100) < share && IronSourceManager::Instance) IronSourceManager::Instance->LoadInterstitial();
}

bool AdInterstitial::IsReady() const {
  const Ref<IronSourceManager> bridge = IronSourceManager::Instance;
  return adReady || (ServerSave::IsUseIronSource && bridge && bridge->HasInterstitial());
}

void AdInterstitial::Show(Action closedAction) {
  const float found = std::exchange(Time::scale, 1.f);
  if (!Instance) return RunOnce(closedAction);
  // A call that replaces an exit still on its way keeps what the first one found.
  if (!Instance->wait.IsCounting() || !Instance->adClosedAction) Instance->foundScale = found;
  Instance->adClosedAction = std::move(closedAction);
  if (!Instance->IsReady()) return RunOnce(Instance->adClosedAction);
  Instance->adReady = false;
  Instance->StartRoutine(Instance->ShowRoutine());
}

Routine AdInterstitial::ShowRoutine() {
  wait.Begin(kShowLimit);
  co_await Seconds(kShowDelay);
  if (!ServerSave::IsUseIronSource) {
    adLauncher->ShowAd();
    // Game time stands still under the ad, and so it does while this service keeps the player waiting for one that
    // does not open, or does not say that it has closed. The second service needs the time for its own wait.
    if (adClosedAction) Time::scale = foundScale;
  } else if (IronSourceManager::Instance) {
    IronSourceManager::Instance->ShowInterstitial(WhileAlive([this](bool) { adClosed = true; }));
  }
}

void AdInterstitial::Update() {
  if (std::exchange(adClosed, false)) {
    if (adClosedAction) Time::scale = 1;  // As for an action that runs at once.
    RunOnce(adClosedAction);
    AdWait::Release();
  }
  if (wait.RunsOut(Time::kStep)) {  // Unscaled: a show sets the time going again in any case.
    if (adClosedAction) {
      // The player stays, so the game is given back as the exit found it: paused, if it was, and with the sound
      // that the exit muted, since the action that would bring it back has not run.
      Time::scale = foundScale;
      SoundMuteRelease();
    }
    Log::Info("AdInterstitial 終了");
  }
}

void AdInterstitial::OnDestroy() {
  // The overlay outlives the scene, and nobody else would take it down.
  if (wait.IsCounting()) AdWait::Release();
}
