#pragma once

#include "engine/scene/node.h"

namespace QL::Ad {

/// Turns the loading overlay's spinner in steps, also while the game is paused.
class AdLoadingEffect : public Component {
 public:
  Ref<Node> loadingImage;
  float angle = 30;

  void Update() override {
    rotateTimer -= Time::kStep;
    if (rotateTimer >= 0) return;
    rotateTimer = kStepSeconds;
    loadingImage->SetLocalEuler({0, 0, loadingImage->LocalEuler().z + angle});
  }

 private:
  static constexpr float kStepSeconds = 0.05f;

  float rotateTimer = 0;
};

}  // namespace QL::Ad
