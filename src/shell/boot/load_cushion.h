#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

/// Loads a scene one frame after it starts, so that an empty scene can stand between two heavy ones.
class LoadCushion : public Component {
 public:
  std::string toScene = "Title";

  void Start() override {
    After(0, [this] { Scenes::Load(toScene); });
  }
};
