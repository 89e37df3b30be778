/*
 * Edits a copy of the profile: opening loads the saved name and country, and DataSetButton writes
 * both back. Choices left unconfirmed are replaced at the next opening.
 */
#include "shell/title/user_data_setting.h"

#include "data/save_data.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "shell/text/local_names.h"

// Builds one flag per country, once; CountrySelect then goes through this list to move the frame.
void UserDataSetting::Awake() {
  for (int n = 0; n < kCountryCount; ++n) {
    countrySets.push_back(countrySetOriginal(*countryList, static_cast<Country>(n)));
  }
}

void UserDataSetting::OnEnable() {
  playerNameInput->SetText(SaveData::UserName.Get());
  CountrySelect(SaveData::CountrySelect);
}

void UserDataSetting::CountrySelect(Country country) {
  countrySelectNumber = country;
  countryText->SetText(LocalName(country));
  for (const auto& flag : countrySets) flag->selectFrame->SetActive(flag->countryNumber == country);
}

void UserDataSetting::DataSetButton() const {
  SaveData::CountrySelect = countrySelectNumber;
  SaveData::CountrySelectCheck = 1;
  SaveData::UserName = playerNameInput->GetText();
  SaveData::UserDataSet = 1;
  Store::Save();
}
