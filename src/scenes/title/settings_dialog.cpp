/*
 * Builds the settings dialog together with the dialogs it leads to, and gives `TitleManager` the
 * roots of the settings and of the tutorial list. The switches and the language button call a
 * `SettingManager` on the dialog's root. Below them, each link takes its name and its action from
 * the dialog it opens, so a target has to be built before its link.
 */
#include "scenes/title/settings_dialog.h"

#include "engine/device/device.h"
#include "match/models/racket_model_manager.h"
#include "scenes/kit/fields.h"
#include "scenes/online/online_dialogs.h"
#include "scenes/profile/profile_dialog.h"
#include "scenes/title/grip_dialog.h"
#include "scenes/title/title_dialogs.h"
#include "shell/title/setting_manager.h"
#include "shell/title/title_manager.h"
#include "shell/widgets/delayed_active_button.h"
#include "text/common.h"
#include "text/online.h"
#include "text/title.h"
#include "text/transfer.h"

using namespace Theme;

namespace {

constexpr float kLinkHeight = 50;

void AddLanguageRow(Node& rows, SettingManager& settings) {
  PushButton button(AddSettingRow(rows, Icon("globe"), Text::LanguageSetting), "LanguageChenge", Text::LanguageName,
                    Tone::Secondary, [&settings] { settings.LanguageChenge(); });
  // `WithIcon` comes before the search below, so that there is an image under the face to find.
  // The flags for it go into `languageSprites` in a fixed order: Japan, America, China.
  button.Sized({140, kTouchTarget}).WithIcon({});
  settings.languageIcon = Resize(*button.Face().FindBelow<Image>(), {28, 24});
  for (Country country : {Country::Japan, Country::America, Country::China}) {
    settings.languageSprites.push_back(RacketModelManager::FlagOf(country));
  }
}

void AddSwitches(Dialog& dialog) {
  auto& settings = dialog.Root().Add<SettingManager>();
  Node& rows = AddColumn(dialog.Body(), {.gap = 6, .fit = true});
  // Ties a toggle to one member function of the settings. The new state isn't passed on to it. The
  // inner lambda captures just the component and the function pointer, since it outlives this
  // function's locals.
  const auto addSwitch = [&](const char* icon, TextKey text, const char* name, void (SettingManager::*store)() const) {
    Toggle& toggle = AddSwitch(AddSettingRow(rows, Icon(icon), text), name);
    toggle.onChanged.Add([&settings, store](bool) { (settings.*store)(); });
    return &toggle;
  };
  AddLanguageRow(rows, settings);
  settings.bgmCheck = addSwitch("music", Text::Music, "BGMCheck", &SettingManager::BGMCheck);
  settings.seCheck = addSwitch("sound", Text::SoundEffects, "SECheck", &SettingManager::SECheck);
  settings.lifeNotificationCheck =
      addSwitch("clock", Text::NotifyLives, "LifeNotificationCheck", &SettingManager::LifeNotificationCheck);
  settings.loginBonusNotificationCheck = addSwitch("calendar", Text::NotifyLoginBonus, "LoginBonusNotificationCheck",
                                                   &SettingManager::LoginBonusNotificationCheck);
}

/// A button that opens another dialog over the settings.
void AddLink(Node& links, const char* icon, TextKey text, const Dialog& target, Tone tone = Tone::Secondary) {
  // Name and opener are taken out of `target` during the call, so the target may be a temporary,
  // as it is for links to dialogs that aren't needed again here.
  PushButton(links, OpenerName(target.Root().name), text, tone, target.Opener())
      .Sized({0, kLinkHeight})
      .FontSize(16)
      .WithIcon(Icon(icon));
}

Dialog BuildResetDialog(Node& canvas, TitleManager& title, Action closeSettings) {
  Dialog dialog(canvas, "resetDialog", Text::ResetData, kRed);
  AddImage(dialog.Body(), Icon("warning"), Vec2(56), kRed);
  dialog.Message(Text::ResetWarning);
  dialog.BeginRow();
  dialog.Cancel(Text::Cancel);
  const PushButton erase =
      dialog.Add("AllReset", Text::ResetConfirm, Tone::Danger, [&title, close = dialog.Closer(), closeSettings] {
        // Resets first, then closes this dialog and the settings that it was opened from.
        title.AllReset();
        close();
        closeSettings();
      });
  // A double tap on the way in must not reach it.
  erase.Root().Add<DelayedActiveButton>(erase.Control(), 1);
  return dialog;
}

}  // namespace

Dialog BuildSettingsDialogs(Node& canvas, TitleManager& title) {
  Dialog dialog(canvas, "settingDialog", Text::Settings);
  title.settingDialog = dialog.Root();
  dialog.CloseButton();
  AddSwitches(dialog);

  const Dialog lessons = BuildTutorialList(canvas);
  title.tutorialSelectDialog = lessons.Root();

  Node& more = AddColumn(dialog.Body(), {.gap = 8, .fit = true});
  AddLink(more, "transfer", Text::Transfer, BuildTransferDialogs(canvas));
  Node& links = AddNode(more, "Links");
  // Two columns hold the six links that follow in three rows; the transfer link stays outside the
  // grid and has a row to itself.
  links.Add<Grid>(Cells{.columns = 2, .cell = {0, kLinkHeight}, .gap = {8, 8}, .fit = true});
  AddLink(links, "user", Text::Profile, BuildProfileDialog(canvas));
  AddLink(links, "racket", Text::GripPosition, BuildGripDialog(canvas));
  AddLink(links, "book", Text::Tutorial, lessons);
  AddLink(links, "mail", Text::ContactUs, BuildContactForm(canvas));
  AddLink(links, "trash", Text::ResetData, BuildResetDialog(canvas, title, dialog.Closer()), Tone::Quiet);
  AddLink(links, "warning", Text::DeleteAccount, BuildAccountDeletion(canvas), Tone::Quiet);

  // Given as a function, not as a finished string, so that the line can be composed again when the
  // language changes.
  dialog.Note([] { return Localization::Format(Text::AppVersion, Device::AppVersion()); });
  return dialog;
}
