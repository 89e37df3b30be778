#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "shell/sound/sound_manager.h"

/// What a tap of its element sounds like. The element's button tells it of each tap.
class TapSeCall : public Component {
 public:
  void OnPointerClick() {
    if (_se && !(_once && called)) SoundManager::PlaySe(*_se);
    called = true;
  }

  std::optional<SoundName::Se> _se = SoundName::Se::SE_ButtonNormal;
  /// Only the first tap sounds.
  bool _once = false;

 private:
  bool called = false;
};
