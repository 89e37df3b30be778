#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

class Image;
class Toggle;

/// The settings dialog's switches and its language button.
class SettingManager : public Component {
 public:
  Ref<Toggle> seCheck, bgmCheck, lifeNotificationCheck, loginBonusNotificationCheck;
  Ref<Image> languageIcon;
  /// By language.
  std::vector<Sprite> languageSprites;

  // Each stores what its switch now shows.
  void SECheck() const;
  void BGMCheck() const;
  void LifeNotificationCheck() const;
  void LoginBonusNotificationCheck() const;

  /// Goes on to the next language.
  void LanguageChenge() const;

  void OnEnable() override;

 private:
  void LanguageCheckChenge() const;
};
