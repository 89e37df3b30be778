#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/navigation/scene_name.h"

/// Runs the racket collection.
class RacketSelectManager : public Component {
 public:
  /// Names the scene that the back button returns to. A menu calls it before it opens the collection.
  static void BackSceneSet(SceneName sceneName) { BackScene = NameOf(sceneName); }

 private:
  static inline std::string BackScene{NameOf(SceneName::Title)};
};
