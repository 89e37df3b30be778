#include "online/support/account_deletion_manager.h"
#include "online/support/contact_manager.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/fields.h"
#include "scenes/kit/motion.h"
#include "scenes/online/online_dialogs.h"
#include "text/common.h"
#include "text/online.h"

using namespace Theme;

namespace {

Node& AddCaptioned(Node& body, Caption caption) {
  Node& group = AddColumn(body, {.gap = 4, .fit = true});
  AddLabel(group, std::move(caption), kSmall, kSoftInk, Align::Left);
  return group;
}

Dialog AddNotice(Node& canvas, std::string name, Caption title, Color color, std::string_view icon, Caption message) {
  Dialog dialog(canvas, std::move(name), std::move(title), color);
  AddImage(dialog.Body(), Icon(icon), Vec2(56), color);
  dialog.Message(std::move(message));
  return dialog;
}

Node& AddLoading(Node& canvas) {
  Node& frame = AddDialogFrame(canvas, "loadingDialog");
  frame.size = {200, 140};
  frame.Add<Box>(kNavy, kRadius);
  Spin(Place(AddImage(frame, Icon("retry"), Vec2(48), kSky), {0, 18}).GetNode(), 1);
  Place(AddLabel(frame, Text::Loading), {0, -36});
  return *frame.Parent();
}

}  // namespace

Dialog BuildContactForm(Node& canvas) {
  Dialog dialog(canvas, "contactDialog", Text::ContactUs);
  ContactManager& contact = dialog.Root().Add<ContactManager>();
  dialog.CloseButton();
  dialog.Message(Text::ContactGuide);
  contact.dropdown = AddDropdown(AddCaptioned(dialog.Body(), Text::ContactTopic), "ChangeDropDown");

  Node& address = AddCaptioned(dialog.Body(), Text::ContactAddress);
  contact.gmailInputField = AddTextField(address, "gmailInputField", ContactManager::ExampleMailAddress);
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

  deletion.confirmDialog = confirm.Root();
  deletion.completeDialog = complete.Root();
  deletion.errorDialog = error.Root();
  deletion.loadingDialog = AddLoading(canvas);
  return confirm;
}
