/*
 * Builds the profile dialog around a UserDataSetting on its root, which receives the name field,
 * the country label and the flag grid. The flag buttons are not created here: the component is
 * given the grid and a function that makes one button for a country. A tap on a flag reports back
 * to that same component.
 */
#include "scenes/profile/profile_dialog.h"

#include "match/models/racket_model_manager.h"
#include "scenes/kit/fields.h"
#include "shell/title/user_data_setting.h"
#include "text/common.h"
#include "text/title.h"

using namespace Theme;

namespace {

/// As much as a scoreboard has room for.
constexpr int kNameLength = 12;

CountrySet& BuildFlagButton(Node& parent, Country country, UserDataSetting& profile) {
  Node& button = AddNode(parent, "CountrySetButton");
  auto& flag = button.Add<CountrySet>();
  flag.countryNumber = country;
  // The orange frame is a separate node handed to the flag as `selectFrame`, so it can be switched
  // without touching the picture.
  Box& frame = AddBox(button, {}, kWhite, 11);
  frame.borderWidth = 3;
  frame.borderColor = kOrange;
  flag.selectFrame = Fill(frame.GetNode());
  AddImage(button, RacketModelManager::FlagOf(country), {44, 40});
  MakeTappable(button, [&profile, country] { profile.CountrySelect(country); });
  return flag;
}

void AddCountryPicker(Node& body, UserDataSetting& profile) {
  Node& heading = AddRow(body, 24);
  Grow(AddLabel(heading, Text::PlayerCountry, kSmall, kSoftInk, Align::Left).GetNode());
  profile.countryText = AddWord(heading, "", kBody, kInk);

  Node& flags = AddNode(body, "Flags", {0, 304});
  DressAsWell(flags);
  flags.Add<Grid>(Cells{.columns = 6, .padding = 6});
  profile.countryList = flags;
  // Holds `profile` by reference, which works because the function is stored in that very
  // component.
  profile.countrySetOriginal = [&profile](Node& parent, Country country) -> CountrySet& {
    return BuildFlagButton(parent, country, profile);
  };
}

}  // namespace

Dialog BuildProfileDialog(Node& canvas, Action onSaved) {
  Dialog dialog(canvas, "userSettingDialog", Text::Profile);
  auto& profile = dialog.Root().Add<UserDataSetting>();

  AddLabel(dialog.Body(), Text::PlayerName, kSmall, kSoftInk, Align::Left);
  profile.playerNameInput = AddTextField(dialog.Body(), "PlayerNameInput", Text::PlayerNameHint);
  profile.playerNameInput->maxLength = kNameLength;
  AddCountryPicker(dialog.Body(), profile);

  dialog.BeginRow();
  dialog.Cancel(Text::Cancel);
  // The order matters: the data is handled first, then the dialog closes, and `onSaved` runs last,
  // so it may open something else. It is captured by value to outlive this call, and may be empty.
  dialog.Primary("DataSetButton", Text::Save, [&profile, close = dialog.Closer(), onSaved] {
    profile.DataSetButton();
    close();
    if (onSaved) onSaved();
  });
  return dialog;
}
