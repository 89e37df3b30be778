/*
 * Passes requests on to `SoundManager`: the constructors fill either `_bgm` or `_se`, so without a
 * tune there is an effect.
 */
#include "shell/sound/play_sound.h"

#include "shell/sound/sound_manager.h"
#include "shell/sound/sound_pool.h"

void PlaySound::Play() const { _bgm ? SoundManager::PlayBgm(*_bgm) : SoundManager::PlaySe(*_se); }

void PlaySound::Stop() const { _bgm ? SoundManager::StopBgm() : SoundManager::StopSe(SoundPool::NameOf(*_se)); }

void PlaySound::OnEnable() {
  if (_onEnable) Play();
}
