/*
 * Plays sounds through one component, made on demand, that holds a music source and one source for
 * each effect. The static calls reach it through `Instance`, which builds the sources, applies the
 * stored settings and then listens for scene loads. A setting is read from `Store`; assigning it
 * changes the channel's sources as well as the stored value. The name of the last tune started is
 * kept, so that a repeated request does not restart it.
 */
#include "shell/sound/sound_manager.h"

#include <algorithm>

#include "data/save_data.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "shell/sound/sound_pool.h"

namespace {

using Channel = SoundManager::Channel;

bool IsBooting() { return Scenes::ActiveName() == "Main"; }

template <class Group>
const char* KeyOf(Channel channel) {
  return channel == Channel::Bgm ? Group::BgmKey : Group::SeKey;
}

std::vector<Ref<AudioSource>> SourcesOf(Channel channel) {
  if (channel == Channel::Se) return SoundManager::SeSources();
  return {SoundManager::BgmSource()};
}

AudioSource* FindSe(std::string_view name) {
  for (const Ref<AudioSource>& source : SoundManager::SeSources()) {
    if (source->Clip() == name) return source.Get();
  }
  return nullptr;
}

}  // namespace

template <>
SoundManager::Setting<float>::operator float() const {
  return Store::GetFloat(KeyOf<Volume>(channel), 1);
}

template <>
void SoundManager::Setting<float>::operator=(float value) const {
  for (const Ref<AudioSource>& source : SourcesOf(channel)) source->SetVolume(value);
  Store::SetFloat(KeyOf<Volume>(channel), value);
  Store::Save();
}

template <>
SoundManager::Setting<bool>::operator bool() const {
  return Store::GetInt(KeyOf<Mute>(channel)) == 1;
}

template <>
void SoundManager::Setting<bool>::operator=(bool value) const {
  for (const Ref<AudioSource>& source : SourcesOf(channel)) source->SetMuted(value);
  Store::SetInt(KeyOf<Mute>(channel), value);
  // `ConfigSet` assigns the music's mute first, so this one save comes after both.
  if (channel == Channel::Se) Store::Save();
}

void SoundManager::PlayBgm(SoundName::Bgm bgm) { PlayBgm(SoundPool::NameOf(bgm)); }

void SoundManager::PlayBgm(std::string_view name) {
  // The boot check comes before the name is kept, so a tune refused during boot can still be
  // started later by the same request.
  if (IsBooting() || name == NowBgmName || !std::ranges::count(SoundPool::Bgm, name)) return;
  NowBgmName = name;
  BgmSource().SetClip(NowBgmName);
  BgmSource().Play();
}

void SoundManager::PlaySe(SoundName::Se se) { PlaySe(SoundPool::NameOf(se)); }

void SoundManager::PlaySe(std::string_view name) {
  if (IsBooting()) return;
  if (AudioSource* source = FindSe(name)) source->Play();
}

void SoundManager::StopBgm() { BgmSource().Stop(); }

void SoundManager::StopSe() {
  for (const Ref<AudioSource>& source : SeSources()) source->Stop();
}

void SoundManager::StopSe(std::string_view name) {
  if (AudioSource* source = FindSe(name)) source->Stop();
}

void SoundManager::ConfigSet() {
  Mute::Bgm = SaveData::ConfigBGM == 0;
  Mute::Se = SaveData::ConfigSE == 0;
}

void SoundManager::Initialize() {
  ConfigSet();
  // The read takes the stored volume, and the assignment hands it to the sources, which do not
  // have it yet when `Instance` calls this.
  Volume::Bgm = float{Volume::Bgm};
  Volume::Se = float{Volume::Se};
}

AudioSource& SoundManager::BgmSource() { return *Instance()._bgmSource; }

const std::vector<Ref<AudioSource>>& SoundManager::SeSources() { return Instance()._seSources; }

AudioSource& SoundManager::SeSource(SoundName::Se se) { return *SeSources().at(static_cast<std::size_t>(se)); }

SoundManager& SoundManager::Instance() {
  if (!_instance) {
    // Not left to Awake: while a scene is being built that would come after the first sound.
    _instance = Scenes::PersistentRoot().AddChild("SoundManager").Add<SoundManager>();
    _instance->AddSources();
    // This comes back to `Instance` through `BgmSource` and `SeSources`, so `_instance` must be
    // set by now, or it would recurse, and the sources must exist.
    Initialize();
    // Each scene load puts the music back to full volume, in `Store` too.
    Scenes::loaded.Add(*_instance, [](const std::string&) { Volume::Bgm = 1; });
  }
  return *_instance;
}

void SoundManager::AddSources() {
  _bgmSource = GetNode().AddChild("Bgm").Add<AudioSource>(AudioSource::Kind::Music);
  Node& effects = GetNode().AddChild("Se");
  for (const std::string_view name : SoundPool::Se) {
    AudioSource& source = effects.AddChild(std::string(name)).Add<AudioSource>(AudioSource::Kind::Effect);
    // `FindSe` finds the effect by this clip name.
    source.SetClip(std::string(name));
    _seSources.emplace_back(source);
  }
}

void SoundManager::PlayMenuBgm() {
  // Set apart from the tune, as `PlayBgm` returns early when the title tune was the last one
  // started.
  Volume::Bgm = 1;
  PlayBgm(SoundName::Bgm::BGM_Title);
}
