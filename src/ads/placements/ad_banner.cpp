#include "ads/placements/ad_banner.h"

#include "ads/list/ad_manager.h"
#include "engine/scene/scenes.h"
#include "shell/navigation/scene_name.h"

using QL::Ad::AdManager;

bool AdBanner::IsTwoPlayerScene() {
  const std::string& scene = Scenes::ActiveName();
  return scene == NameOf(SceneName::OffLineBattle) || scene == NameOf(SceneName::OffLineBattleSetting);
}

void AdBanner::Initialize() {
  if (AdManager::AdStatus == QL::Ad::AdStatus::Loaded) return adLauncher->LoadAd();
  AdManager::OnLoaded.Add(*this, [this](const auto&) { adLauncher->LoadAd(); });
}

void AdBanner::OnAdLoaded() {
  if (!std::exchange(showing, true)) Show();
}

// Late, so that a banner that has loaded in this frame is not drawn even once.
void AdBanner::LateUpdate() {
  if (showing && IsTwoPlayerScene()) Close();
}
