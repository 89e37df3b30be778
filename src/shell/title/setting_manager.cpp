/*
 * Fills the switches from saved settings on opening and writes a switch back when its handler
 * runs. The sound handlers also make SoundManager take up the new setting.
 */
#include "shell/title/setting_manager.h"

#include "data/save_data.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "shell/sound/sound_manager.h"
#include "shell/text/language.h"

void SettingManager::OnEnable() {
  seCheck->SetOn(SaveData::ConfigSE == 1);
  bgmCheck->SetOn(SaveData::ConfigBGM == 1);
  lifeNotificationCheck->SetOn(SaveData::Notification1 == 1);
  loginBonusNotificationCheck->SetOn(SaveData::Notification2 == 1);
  LanguageCheckChenge();
}

void SettingManager::SECheck() const {
  SaveData::ConfigSE = seCheck->IsOn();
  SoundManager::ConfigSet();
}

void SettingManager::BGMCheck() const {
  SaveData::ConfigBGM = bgmCheck->IsOn();
  SoundManager::ConfigSet();
}

void SettingManager::LifeNotificationCheck() const { SaveData::Notification1 = lifeNotificationCheck->IsOn(); }

void SettingManager::LoginBonusNotificationCheck() const {
  SaveData::Notification2 = loginBonusNotificationCheck->IsOn();
}

// The remainder wraps the last language round to the first. SetLanguage takes no argument, so the
// key is stored before it, and the icon follows last because it reads NowLanguage.
void SettingManager::LanguageChenge() const {
  SaveData::LanguageKey = (Language::NowLanguage + 1) % Language::kCount;
  Store::Save();
  Language::SetLanguage();
  Language::SetDefaultCountry();
  LanguageCheckChenge();
}

// The list needs a sprite for each language, as at() throws on a missing index.
void SettingManager::LanguageCheckChenge() const { languageIcon->sprite = languageSprites.at(Language::NowLanguage); }
