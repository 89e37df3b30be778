/*
 * Builds the menu for transferring saved data, with the forms and notices it leads to.
 * BuildTransferDialogs puts the SaveDataDialogManager on the menu first, then bundles it with the
 * loading and failure nodes in a Shared, from which the sending forms are filled. The builders
 * only lay out nodes and wire events; input goes to the form components, which are handed the
 * labels, spinners and covers that belong to them. The receiving side has its own component and
 * result notices, and takes just the canvas and the loading node from Shared. Dialogs are built
 * before the buttons that lead to them.
 */
#include "online/transfer/change_dialogs.h"
#include "online/transfer/reception.h"
#include "online/transfer/registration.h"
#include "scenes/kit/fields.h"
#include "scenes/kit/motion.h"
#include "scenes/online/dialog_parts.h"
#include "scenes/online/online_dialogs.h"
#include "shell/widgets/dialog_open_close.h"
#include "shell/widgets/input_limit.h"
#include "text/common.h"
#include "text/transfer.h"

using namespace Theme;

namespace {

using InputType = SaveDataInputChack::InputType;

/// Older versions registered entries of any length.
constexpr int kLongestReceivedEntry = 64;

/// What every form of the menu is given.
struct Shared {
  Node& canvas;
  SaveDataDialogManager& menu;
  Node& loading;
  Node& failure;
  /// The failure's message, which says why.
  Label& failureText;
};

/// A line under a field, for a complaint or a spinner.
struct StatusLine {
  explicit StatusLine(Node& parent)
      : row(AddRow(parent, 22, {.gap = 6, .across = Align::Center})),
        text(AddWord(row, "", kSmall, kRed, Dialog::kInnerWidth)) {}

  Node& AddSpinner() const { return Spin(AddImage(row, Icon("retry"), Vec2(18), kBlue).GetNode(), 1); }

  // Must stay declared before `text`, because members are initialised in this order and `text` is
  // created inside `row`. Both refer to parts of the node tree, so a StatusLine may go out of
  // scope once its label and spinner are handed on.
  Node& row;
  Label& text;
};

// Only a password is masked. The limit set here is the one for newly chosen entries;
// BuildReceiveDialog replaces it with a longer one.
TextField& AddEntry(Node& group, std::string name, InputType type) {
  TextField& field = AddTextField(group, std::move(name), Text::TransferLength);
  field.masked = type == InputType::Pass;
  field.maxLength = InputLimit::MaxNum;
  return field;
}

// The ID itself starts blank, and the returned label is kept by the component that shows it.
Label& AddCurrentId(Node& parent) {
  return AddWord(AddSettingRow(parent, Icon("user"), Text::TransferId), "", kBody + 2, kBlue, 170);
}

/// While it is shown, the button looks disabled and takes no touches.
Node& AddCover(const PushButton& button) {
  // Fully transparent, so it changes nothing by itself: it catches the touches, while the disabled
  // look comes from the control below.
  Box& cover = AddBox(button.Root(), {}, Color::Black().WithAlpha(0));
  cover.takesTouches = true;
  // Runs on the button's root rather than on the cover, so that it does not depend on the cover
  // being active. It overwrites `interactable` each frame, so a value set elsewhere does not last:
  // show or hide the cover instead.
  EachFrame(button.Root(),
            [&cover, &control = button.Control()] { control.interactable = !cover.GetNode().IsActiveSelf(); });
  return Fill(cover.GetNode());
}

// A form gets a completion notice of its own because the message differs, whereas loading and
// failure are shared.
Node& AddComplete(Node& canvas, TextKey message) {
  Dialog dialog = AddNotice(canvas, "completeDialog", Text::TransferDone, kGreen, "check", message);
  dialog.Acknowledge(Text::Ok);
  return dialog.Root();
}

// Form must have the five members assigned here and a Close(). The component sits on the dialog's
// root, so the reference stays good after the Dialog handle is gone. The close button goes through
// form.Close() instead of closing the dialog directly, which lets the form have its say.
template <class Form>
Form& AddForm(Dialog& dialog, const Shared& shared, TextKey done) {
  Form& form = dialog.Root().Add<Form>();
  form.sddm = shared.menu;
  form.sendingDialog = shared.loading;
  form.failureDialog = shared.failure;
  form.failureText = shared.failureText;
  form.completeDialog = AddComplete(shared.canvas, done);
  dialog.CloseButton(CloserName(dialog.Root().name), [&form] { form.Close(); });
  return form;
}

// Gives the entry a checker of its own, placed on the captioned group along with the input limit
// and the status line. This differs from BuildChangeForm, where one component looks after both
// fields.
SaveDataInputChack& AddCheckedEntry(Node& body, SaveDataSend& form, std::string name, TextKey caption, InputType type) {
  Node& group = AddCaptioned(body, caption);
  auto& check = group.Add<SaveDataInputChack>();
  check.saveDataSend = form;
  check.inputType = type;
  check.inputField = AddEntry(group, std::move(name), type);
  check.inputLimit = group.Add<InputLimit>(check.inputField);
  check.inputField->onChanged.Add([&check](const std::string&) { check.Edited(); });
  // An entry that is already accepted is not checked again when editing ends.
  check.inputField->onEndEdit.Add([&check](const std::string&) {
    if (!check.GetOK()) check.EndChack();
  });

  const StatusLine status(group);
  check.text = status.text;
  check.loadImage = status.AddSpinner();
  // Acceptance is tested first, then emptiness: an accepted entry is green, an empty one that is
  // not accepted gets the soft colour, and one with text that is not accepted is red. The colour
  // follows the state each frame, so the checker need not set it.
  EachFrame(group, [&check] {
    check.text->color = check.GetOK() ? kGreen : check.inputField->GetText().empty() ? kSoftInk : kRed;
  });
  return check;
}

Node& BuildRegisterDialog(const Shared& shared) {
  Dialog dialog(shared.canvas, "saveDialog", Text::TransferRegister);
  auto& form = AddForm<SaveDataSend>(dialog, shared, Text::TransferRegistered);
  dialog.Message(Text::TransferRegisterGuide);
  // Elements in braces are evaluated left to right, so this order is also the order on the dialog:
  // ID first, password below it.
  form.saveDataInputChack = {
      AddCheckedEntry(dialog.Body(), form, "idInput", Text::TransferId, InputType::Name),
      AddCheckedEntry(dialog.Body(), form, "passInput", Text::TransferPassword, InputType::Pass)};
  form.decisionCover =
      AddCover(dialog.Primary("SaveDataSendButton", Text::Send, [&form] { form.SaveDataSendButton(); }));
  return dialog.Root();
}

// What sets one field of a change form apart; its place in the array becomes its index in the
// form.
struct ChangeEntry {
  const char* name;
  TextKey caption;
  InputType type;
};

// Serves two unrelated form classes, which only need the same member names. The action differs in
// name between them and is therefore passed as a member pointer.
template <class Form>
Node& BuildChangeForm(const Shared& shared, std::string name, TextKey title, std::array<ChangeEntry, 2> entries,
                      std::string button, void (Form::*send)()) {
  Dialog dialog(shared.canvas, std::move(name), title);
  Form& form = AddForm<Form>(dialog, shared, Text::TransferChanged);
  form.nowIDText = AddCurrentId(dialog.Body());
  // The index carries meaning for the form: in the ID dialog 0 is the new ID and 1 the current
  // password, while in the password dialog 0 is the current password and 1 the new one. Either
  // field reports to the same Chack() and EndEdit().
  for (std::size_t i = 0; i < entries.size(); ++i) {
    TextField& field = AddEntry(AddCaptioned(dialog.Body(), entries[i].caption), entries[i].name, entries[i].type);
    field.onChanged.Add([&form](const std::string&) { form.Chack(); });
    field.onEndEdit.Add([&form](const std::string&) { form.EndEdit(); });
    form.inputField[i] = field;
    form.inputLimit[i] = field.GetNode().Add<InputLimit>(field);
  }
  // One status line serves the whole form. It goes into the captioned group around the second
  // field, so the loop above must have run.
  const StatusLine status(*form.inputField[1]->GetNode().Parent());
  form.errorMessege = status.text;
  form.loadObj = status.AddSpinner();
  form.buttonCover = AddCover(dialog.Primary(std::move(button), Text::Ok, [&form, send] { (form.*send)(); }));
  return dialog.Root();
}

// Returns the dialog that offers the choice. The two forms come first because its buttons refer to
// their nodes.
Node& BuildChangeDialogs(const Shared& shared) {
  Node& id = BuildChangeForm(shared, "idDialog", Text::TransferChangeId,
                             {{{"idInput", Text::TransferNewId, InputType::Name},
                               {"passInput", Text::TransferCurrentPassword, InputType::Pass}}},
                             "UpdateNameButton", &SaveDataIDDialog::UpdateNameButton);
  Node& password = BuildChangeForm(shared, "passDialog", Text::TransferChangePassword,
                                   {{{"passInput", Text::TransferCurrentPassword, InputType::Pass},
                                     {"newPassInput", Text::TransferNewPassword, InputType::Pass}}},
                                   "UpdatePassButton", &SaveDataPassDialog::UpdatePassButton);

  Dialog dialog(shared.canvas, "saveChangeDialog", Text::TransferChange);
  // Only this button calls BackLockChenge(false); choosing a form below closes the dialog without
  // it.
  dialog.CloseButton(CloserName(dialog.Root().name), [close = dialog.Closer()] {
    close();
    SaveDataDialogManager::BackLockChenge(false);
  });
  dialog.Message(Text::TransferChangeGuide);
  const auto addChoice = [&](Node& form, TextKey text, const char* icon) {
    // The closer is captured by value because `dialog` is a local handle that is gone by the time
    // the button is pressed; the form's node is held by reference.
    const auto open = [&form, close = dialog.Closer()] {
      close();
      DialogOpenClose::Show(form);
    };
    dialog.Secondary(OpenerName(form.name), text, open).WithIcon(Icon(icon));
  };
  addChoice(id, Text::TransferChangeId, "user");
  addChoice(password, Text::TransferChangePassword, "lock");
  return dialog.Root();
}

void AddReceiveResults(Node& canvas, SaveDataReception& reception) {
  Dialog complete = AddNotice(canvas, "completeDialog", Text::TransferDone, kGreen, "check", Text::TransferReceived);
  // Confirming does more than dismiss the notice: it calls Restart, which is why this is not a
  // plain Acknowledge.
  complete.Primary("Restart", Text::Ok, SaveDataReception::Restart);
  reception.completeDialog = complete.Root();

  // Separate from the shared failure notice, as it also holds the well about a version that is too
  // new. That well is a node of its own, so the component can treat it apart from the general
  // message.
  Dialog failure = AddNotice(canvas, "failureDialog", Text::Error, kRed, "warning", Text::TransferNotReceived);
  Node& tooNew = AddColumn(failure.Body(), {.gap = 2, .padding = 10, .fit = true});
  DressAsWell(tooNew);
  AddParagraph(tooNew, Text::TransferTooNew, kBody, kRed);
  reception.ver_receive_text = AddLabel(tooNew, "", kSmall, kSoftInk);
  reception.tooNewNotice = tooNew;
  failure.Acknowledge(Text::Ok);
  reception.failureDialog = failure.Root();
}

// Returns the Dialog, not just its root, because the caller also needs its opener.
Dialog BuildReceiveDialog(const Shared& shared) {
  Dialog dialog(shared.canvas, "receptionDialog", Text::TransferReceive);
  auto& reception = dialog.Root().Add<SaveDataReception>();
  dialog.CloseButton();
  reception.idInput = AddEntry(AddCaptioned(dialog.Body(), Text::TransferId), "idInput", InputType::Name);
  Node& password = AddCaptioned(dialog.Body(), Text::TransferPassword);
  reception.passInput = AddEntry(password, "passInput", InputType::Pass);
  // Replaces the limit set by AddEntry. No InputLimit is attached to these fields either.
  reception.idInput->maxLength = reception.passInput->maxLength = kLongestReceivedEntry;
  reception.text = StatusLine(password).text;

  Node& warning = AddColumn(dialog.Body(), {.gap = 4, .padding = 12, .fit = true});
  DressAsWell(warning);
  AddImage(warning, Icon("warning"), Vec2(26), kOrange);
  AddParagraph(warning, Text::TransferReceiveWarning, kSmall);

  // The component is given the control itself here, not a cover as in the sending forms.
  reception.OKButton = dialog.Primary("InputChack", Text::Ok, [&reception] { reception.InputChack(); }).Control();
  reception.ver_text = dialog.Note("");
  reception.loadObj = shared.loading;
  AddReceiveResults(shared.canvas, reception);
  return dialog;
}

void AddSection(Dialog& dialog, TextKey heading, TextKey guide) {
  Node& section = AddColumn(dialog.Body(), {.gap = 2, .fit = true});
  AddLabel(section, heading, kLarge - 2, kInk, Align::Left);
  AddParagraph(section, guide, kSmall, kSoftInk, Align::Left);
}

}  // namespace

Dialog BuildTransferDialogs(Node& canvas) {
  Dialog dialog(canvas, "transferDialog", Text::Transfer);
  auto& menu = dialog.Root().Add<SaveDataDialogManager>();
  Dialog failure = AddNotice(canvas, "failureDialog", Text::Error, kRed, "warning");
  Label& failureText = failure.Message(Text::TransferNotSent);
  failure.Acknowledge(Text::Ok);
  // The forms copy these references into their components, so the loading node and the failure
  // notice must exist before the first builder runs.
  const Shared shared{canvas, menu, AddLoading(canvas), failure.Root(), failureText};
  menu.saveDialog = BuildRegisterDialog(shared);
  menu.saveChangeDialog = BuildChangeDialogs(shared);
  const Dialog receive = BuildReceiveDialog(shared);

  dialog.CloseButton();
  AddSection(dialog, Text::TransferFromHere, Text::TransferFromHereGuide);
  menu.nowIDText = AddCurrentId(dialog.Body());
  // The title starts blank; the menu holds its label, as it holds both dialogs built above.
  menu.saveButtonText = dialog.Primary("SelectDialog", "", [&menu] { menu.SelectDialog(); }).Title();
  AddBox(dialog.Body(), {0, 2}, kWell, 1);
  AddSection(dialog, Text::TransferToHere, Text::TransferToHereGuide);
  dialog.Secondary(OpenerName(receive.Root().name), Text::TransferReceive, receive.Opener());
  AddAmount(dialog.Body(), Icon("gem"), Text::TransferNoPoints, kSmall, kSoftInk);
  return dialog;
}
