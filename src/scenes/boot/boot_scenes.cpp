#include "scenes/boot/boot_scenes.h"

#include "ads/analytics/hit_triggers.h"
#include "ads/att_manager.h"
#include "engine/scene/node.h"
#include "scenes/ads/ad_placements.h"
#include "scenes/kit/scene_fade.h"
#include "scenes/props/rackets.h"
#include "shell/boot/att_first.h"
#include "shell/boot/load_cushion.h"
#include "shell/boot/main_manager.h"
#include "shell/navigation/old_main_manager.h"

void BuildAttScene(Node& root) {
  Node& step = root.AddChild("ATT");
  step.Add<ATTFirst>().attManager = step.Add<ATTManager>();
}

void BuildMainScene(Node& root) {
  SceneChange::effectTemplate = BuildSceneFade;
  root.AddChild("OldMainManager").Add<OldMainManager>();

  Node& boot = root.AddChild("MainManager");
  AddPersistentAds(boot.Add<MainManager>());
  boot.Add<GoogleAnalyticsManager>();
  BuildRacketModelManager(root);
}

void BuildCushionScene(Node& root) { root.AddChild("LoadCushion").Add<LoadCushion>(); }
