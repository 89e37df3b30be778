/*
 * Settles the interface language from the save or the device and passes it on to the fonts and
 * labels. `NowLanguage` is the shared state: `SetLanguage` sets it, and `Pick` and
 * `SetDefaultCountry` use it as an index, so they should come after it.
 */
#include "shell/text/language.h"

#include "data/save_data.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/ui/fonts.h"
#include "engine/ui/label.h"

namespace {

Language::LANGUAGE DeviceLanguage() {
  const std::string name = Device::SystemLanguage();
  if (name == "Japanese") return Language::Japanese;
  return name.starts_with("Chinese") ? Language::Chinese : Language::English;
}

}  // namespace

Language::LANGUAGE Language::Chosen() {
  const int choice = SaveData::LanguageKey;
  // A negative value stands for no stored choice.
  return choice < 0 ? DeviceLanguage() : static_cast<LANGUAGE>(choice);
}

void Language::SetLanguage() {
  NowLanguage = Chosen();
  Fonts::Use(Face(NowLanguage));
  Label::RefreshAll();
  Log::Info("言語設定完了");
}

void Language::SetDefaultCountry() {
  constexpr Country kHomes[kCount] = {Country::Japan, Country::America, Country::China};
  // The check is not set here, so until it is, each call moves the country to the current
  // language's.
  if (SaveData::CountrySelectCheck == 0) SaveData::CountrySelect = kHomes[NowLanguage];
}

std::string Language::Pick(std::string_view japanese, std::string_view english, std::string_view chinese) {
  const std::string_view texts[kCount] = {japanese, english, chinese};
  return std::string(texts[NowLanguage]);
}
