#pragma once

#include <string>

#include "engine/scene/component.h"

/// Plays one clip at a time, and pauses with the application. Its state is the same with or without a `Speaker`.
class AudioSource : public Component {
 public:
  /// Music loops, and only one source of it can sound at a time.
  enum class Kind { Effect, Music };

  explicit AudioSource(Kind kind);

  /// Stops, and takes the clip audio/`name`.ogg.
  void SetClip(std::string name);
  const std::string& Clip() const { return clip; }

  /// From the beginning, also when it is still sounding.
  void Play();
  void Stop();
  /// Played, and not stopped since; an effect may have run out.
  bool IsStarted() const { return started; }
  int TimesPlayed() const { return timesPlayed; }

  /// From 0 to 1.
  void SetVolume(float level);
  float Volume() const { return volume; }
  /// A muted clip runs on unheard.
  void SetMuted(bool on);
  bool IsMuted() const { return muted; }

  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool paused) override;

 private:
  void SendVolume() const;

  int voice;
  std::string clip;
  float volume = 1;
  bool muted = false;
  bool started = false;
  int timesPlayed = 0;
};
