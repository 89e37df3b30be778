/*
 * Keeps each source's state on the caller's side and sends every change to the mixer as a job. The
 * jobs capture copies of the voice and the values, not the source, so one may run after its source
 * is gone.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/audio/speaker.h"
#include "engine/core/assets.h"
#include "engine/core/math.h"

namespace {

int effectVoices = 0;

}  // namespace

AudioSource::AudioSource(Kind kind) : voice(kind == Kind::Music ? Mixer::kMusic : effectVoices++) {}

void AudioSource::SetClip(std::string name) {
  // The path is resolved here and not in the job, so a missing file throws to the caller before
  // `clip` changes.
  Speaker::Send(
      [voice = voice, file = Assets::Path("audio/" + name + ".ogg")](Mixer& mixer) { mixer.Load(voice, file); });
  // Must follow the load: the mixer ignores the volume of an effect voice that has never been
  // loaded.
  SendVolume();
  clip = std::move(name);
  started = false;
}

void AudioSource::Play() {
  started = true;
  ++timesPlayed;
  Speaker::Send([voice = voice](Mixer& mixer) { mixer.Play(voice); });
}

void AudioSource::Stop() {
  started = false;
  Speaker::Send([voice = voice](Mixer& mixer) { mixer.Stop(voice); });
}

void AudioSource::SetVolume(float level) {
  volume = Clamp01(level);
  SendVolume();
}

void AudioSource::SetMuted(bool on) {
  muted = on;
  SendVolume();
}

void AudioSource::OnApplicationPause(bool paused) {
  Speaker::Send([voice = voice, paused](Mixer& mixer) { mixer.SetPaused(voice, paused); });
}

void AudioSource::SendVolume() const {
  Speaker::Send([voice = voice, level = muted ? 0 : volume](Mixer& mixer) { mixer.SetVolume(voice, level); });
}
