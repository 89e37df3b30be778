#pragma once

#include "shell/sound/sound_manager.h"

/// Silences the game for a full-screen ad.
inline void SoundMuteSet() {
  SoundManager::Mute::Bgm = true;
  SoundManager::Mute::Se = true;
}

/// Brings back the sound as the player has set it.
inline void SoundMuteRelease() { SoundManager::ConfigSet(); }
