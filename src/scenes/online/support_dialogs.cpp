/*
 * Builds the contact form and the account deletion dialogs. The form's manager sits on the dialog
 * itself, while one deletion manager on its own node serves four dialogs. Only the confirmation is
 * returned for the caller to open; the manager holds the root of each of the four.
 */
#include "online/support/account_deletion_manager.h"
#include "online/support/contact_manager.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/fields.h"
#include "scenes/online/dialog_parts.h"
#include "scenes/online/online_dialogs.h"
#include "text/common.h"
#include "text/online.h"

using namespace Theme;

Dialog BuildContactForm(Node& canvas) {
  Dialog dialog(canvas, "contactDialog", Text::ContactUs);
  ContactManager& contact = dialog.Root().Add<ContactManager>();
  dialog.CloseButton();
  dialog.Message(Text::ContactGuide);
  contact.dropdown = AddDropdown(AddCaptioned(dialog.Body(), Text::ContactTopic), "ChangeDropDown");

  Node& address = AddCaptioned(dialog.Body(), Text::ContactAddress);
  contact.gmailInputField = AddTextField(address, "gmailInputField", ContactManager::ExampleMailAddress);
  // The line keeps its height of 22 whether or not the error inside is shown, so the form does not
  // jump.
  Node& errorLine = AddNode(address, "ErrorLine", {0, 22});
  contact.errorText = Fill(AddLabel(errorLine, Text::ContactError, kSmall, kRed, Align::Left).GetNode());

  dialog.Primary("OpenMailer", Text::ContactWrite, [&contact] { contact.OpenMailer(); }).WithIcon(Icon("mail"));
  return dialog;
}

Dialog BuildAccountDeletion(Node& canvas) {
  auto& deletion = canvas.AddChild("AccountDeletionManager").Add<AccountDeletionManager>();

  Dialog confirm = AddNotice(canvas, "confirmDialog", Text::DeleteAccount, kRed, "warning", Text::DeleteWarning);
  confirm.BeginRow();
  confirm.Cancel(Text::Cancel);
  confirm.Add("OnClickDeleteButton", Text::DeleteConfirm, Tone::Danger,
              [&deletion] { deletion.OnClickDeleteButton(); });

  Dialog complete = AddNotice(canvas, "completeDialog", Text::DeleteDoneTitle, kBlue, "check", Text::DeleteDone);
  complete.Primary("OnClickQuitButton", Text::DeleteQuit, AccountDeletionManager::OnClickQuitButton);

  Dialog error = AddNotice(canvas, "errorDialog", Text::Error, kRed, "warning", Text::DeleteFailed);
  error.Acknowledge(Text::Ok);

  // Set after the buttons are made, which is early enough, as their callbacks run only on a tap.
  deletion.confirmDialog = confirm.Root();
  deletion.completeDialog = complete.Root();
  deletion.errorDialog = error.Root();
  // Built last, so that it lies over the three dialogs while a request runs.
  deletion.loadingDialog = AddLoading(canvas);
  return confirm;
}
