#pragma once

#include <vector>

#include "data/country.h"
#include "engine/scene/node.h"

class Label;
class TextField;

/// One flag button of the profile dialog.
struct CountrySet : Component {
  Country countryNumber{};
  Ref<Node> selectFrame;
};

/// The profile dialog: the player's name and country. Only the confirm button keeps a change.
class UserDataSetting : public Component {
 public:
  Template<CountrySet, Country> countrySetOriginal;
  Ref<Node> countryList;
  Ref<Label> countryText;
  Ref<TextField> playerNameInput;

  void CountrySelect(Country country);
  void DataSetButton() const;

  void Awake() override;
  void OnEnable() override;

 private:
  std::vector<Ref<CountrySet>> countrySets;
  Country countrySelectNumber{};
};
