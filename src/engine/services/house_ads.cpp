/*
 * Runs full-screen ads and delays the answers to ad requests, using one persistent component whose
 * node is also the parent of the ads.
 */
#include "engine/services/house_ads.h"

#include "engine/runtime.h"
#include "engine/scene/scenes.h"

namespace {

constexpr float kAnswerSeconds = 0.1f;

Component& Host() {
  static Ref<Component> host;
  if (!host) host = Scenes::PersistentRoot().AddChild("HouseAds").Add<Component>();
  return *host;
}

Routine Answer(Action action) {
  co_await RealSeconds(kAnswerSeconds);
  action();
}

}  // namespace

void FullScreenAd::OnEnable() {
  Runtime::Cover([this] { Close(); });
}

void FullScreenAd::OnDisable() { Runtime::Uncover(); }

void FullScreenAd::Update() {
  // A video closes itself 5 + 1 = 6 seconds after it was made, but counts as watched from 5.
  if (isVideo && Elapsed() >= kVideoSeconds + kOutroSeconds) Close();
}

void FullScreenAd::Close() {
  if (!IsRunning()) return;
  GetNode().Hide();
  GetNode().Destroy();
  onGone(IsWatched());
}

Node& HouseAds::Root() { return Host().GetNode(); }

void HouseAds::Later(Action action) { Host().StartRoutine(Answer(std::move(action))); }

void HouseAds::AnswerLoad(AdFault fault, std::function<void(const std::string&)> done) {
  // Drops `done` uncalled, so the caller hears neither success nor failure.
  if (fault == AdFault::NeverLoads) return;
  Later(std::bind_front(std::move(done), fault == AdFault::LoadFails ? "No ad to show" : ""));
}
