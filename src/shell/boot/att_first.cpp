#include "shell/boot/att_first.h"

#include "ads/att_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

void ATTFirst::Awake() {
  const auto loadMain = [] { Scenes::Load("Main"); };
  try {
    attManager->Check(loadMain);
  } catch (const std::exception& error) {
    Log::Error("ATTFirst error: {}", error.what());
    loadMain();
  }
}
