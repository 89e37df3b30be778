#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "shell/sound/sound_name.h"

/// Lets an element play a tune or an effect with no code of its own: by default, each time that it is shown.
class PlaySound : public Component {
 public:
  explicit PlaySound(SoundName::Bgm bgm, bool onEnable = true) : _bgm(bgm), _onEnable(onEnable) {}
  explicit PlaySound(SoundName::Se se, bool onEnable = true) : _se(se), _onEnable(onEnable) {}

  void Play() const;
  void Stop() const;

  void OnEnable() override;

 private:
  std::optional<SoundName::Bgm> _bgm;
  std::optional<SoundName::Se> _se;
  bool _onEnable;
};
