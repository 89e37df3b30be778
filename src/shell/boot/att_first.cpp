/*
 * Starts the title music, then hands the permission step a callback that opens "Main".
 */
#include "shell/boot/att_first.h"

#include "ads/att_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "shell/sound/sound_manager.h"

void ATTFirst::Awake() {
  const auto loadMain = [] { Scenes::Load("Main"); };
  try {
    SoundManager::PlayBgm(SoundName::Bgm::BGM_Title);
    attManager->Check(loadMain);
  } catch (const FatalError&) {
    // Only a FatalError stops the boot here; after another standard exception "Main" is loaded all
    // the same.
    throw;
  } catch (const std::exception& error) {
    Log::Error("ATTFirst error: {}", error.what());
    loadMain();
  }
}
