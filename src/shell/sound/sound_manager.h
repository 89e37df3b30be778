#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "shell/sound/sound_name.h"

class AudioSource;

/// Plays the music and the effects of the whole game. It is made on first use and survives every scene change.
/// A name that no clip has is ignored, and so is every request to play while the boot scene is loaded.
class SoundManager : public Component {
 public:
  enum class Channel { Bgm, Se };

  /// A stored setting of one channel. Assigning to it applies it too.
  template <class T>
  struct Setting {
    Channel channel;

    operator T() const;
    void operator=(T value) const;
  };

  struct Volume {
    static constexpr char BgmKey[] = "SoundManager.Volume.BgmKey";
    static constexpr char SeKey[] = "SoundManager.Volume.SeKey";
    static constexpr Setting<float> Bgm{Channel::Bgm};
    static constexpr Setting<float> Se{Channel::Se};
  };

  /// A mute that is set here, as while an ad shows, lasts until the next `ConfigSet`.
  struct Mute {
    static constexpr char BgmKey[] = "SoundManager.Mute.BgmKey";
    static constexpr char SeKey[] = "SoundManager.Mute.SeKey";
    static constexpr Setting<bool> Bgm{Channel::Bgm};
    static constexpr Setting<bool> Se{Channel::Se};
  };

  /// Does nothing for the tune that was last started, even if that has been stopped.
  static void PlayBgm(SoundName::Bgm bgm);
  static void PlayBgm(std::string_view name);
  /// The tune of the title and the menus, at full volume.
  static void PlayMenuBgm();
  /// Restarts an effect that is still sounding.
  static void PlaySe(SoundName::Se se);
  static void PlaySe(std::string_view name);
  static void StopBgm();
  static void StopSe();
  static void StopSe(std::string_view name);

  /// Mutes each channel whose switch in the settings is off, and only those.
  static void ConfigSet();
  /// Applies the switches and the stored volumes.
  static void Initialize();

  static AudioSource& BgmSource();
  /// One for each effect, in the order of `SoundName::Se`.
  static const std::vector<Ref<AudioSource>>& SeSources();
  static AudioSource& SeSource(SoundName::Se se);

  /// The tune that was last started.
  static inline std::string NowBgmName;

 private:
  static SoundManager& Instance();
  void AddSources();

  static inline Ref<SoundManager> _instance;
  Ref<AudioSource> _bgmSource;
  std::vector<Ref<AudioSource>> _seSources;
};

template <>
SoundManager::Setting<float>::operator float() const;
template <>
void SoundManager::Setting<float>::operator=(float value) const;
template <>
SoundManager::Setting<bool>::operator bool() const;
template <>
void SoundManager::Setting<bool>::operator=(bool value) const;
