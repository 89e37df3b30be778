/*
 * Maps voice numbers onto SDL_mixer: `kMusic` is the music stream, and any other voice is the
 * channel of the same number. A voice has to be loaded before the other calls have something to
 * act on. A failed load leaves a null clip, which `Play` skips.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/core/log.h"

namespace {

constexpr int kSampleRate = 44100;
/// 12 ms, so that a stroke is heard in the picture in which it is seen.
constexpr int kBufferSamples = 512;
/// Room for several loud clips at once.
constexpr float kHeadroom = 0.8f;

bool OpenDevice() {
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
}

}  // namespace

Mixer::Mixer() : open(OpenDevice()), music(nullptr, Mix_FreeMusic) {
  if (!open) Log::Info("Playing without sound: {}", SDL_GetError());
}

Mixer::~Mixer() {
  // Freed by hand, because the members would otherwise be destroyed only after the mixer has been
  // closed.
  music.reset();
  effects.clear();
  if (open) Mix_CloseAudio();
  Mix_Quit();
  // Asks SDL instead of `open`, since the subsystem may have started although the device did not
  // open.
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  SDL_TLSCleanup();  // SDL did not start this thread, so it would not free what it keeps for it.
}

void Mixer::Load(int voice, const std::filesystem::path& file) {
  bool loaded;
  if (voice == kMusic) {
    music.reset(Mix_LoadMUS(file.c_str()));
    loaded = music != nullptr;
  } else {
    // An argument of -1 only asks for the number of channels. With 8 of them, voice 8 is the first
    // that needs more and makes it 9.
    if (voice >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(voice + 1);
    effects.insert_or_assign(voice, Owned<Mix_Chunk>(Mix_LoadWAV(file.c_str()), Mix_FreeChunk));
    loaded = effects.at(voice) != nullptr;
  }
  if (!loaded) Log::Error("Cannot read {}: {}", file.string(), SDL_GetError());
}

void Mixer::Play(int voice) {
  if (voice == kMusic) {
    if (music) Mix_PlayMusic(music.get(), -1);
  } else if (const auto effect = effects.find(voice); effect != effects.end() && effect->second) {
    Mix_PlayChannel(voice, effect->second.get(), 0);
  }
}

void Mixer::Stop(int voice) {
  if (voice == kMusic) Mix_HaltMusic();
  // The lookup also keeps `kMusic` out: to SDL_mixer channel -1 means all channels, so passing it
  // on would silence every effect. The same holds for pausing and volume below.
  if (effects.contains(voice)) Mix_HaltChannel(voice);
}

void Mixer::SetPaused(int voice, bool paused) {
  if (voice == kMusic) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  if (effects.contains(voice)) paused ? Mix_Pause(voice) : Mix_Resume(voice);
}

void Mixer::SetVolume(int voice, float volume) {
  // Full volume gives 1 * 0.8 * 128 = 102.4, so level 102.
  const int level = static_cast<int>(std::lround(volume * kHeadroom * MIX_MAX_VOLUME));
  if (voice == kMusic) Mix_VolumeMusic(level);
  if (effects.contains(voice)) Mix_Volume(voice, level);
}
