/*
 * Checks the player's address, builds a subject and body from the chosen category and the device's
 * details, and hands them to the system as a mailto link. `OnEnable` refills the dropdown from
 * `kCategories`, and `OpenMailer` uses the selected position as an index into the same table, so
 * the two must keep one order. A bad address ends in `ErrorGmail`, and no link is opened.
 */
#include "online/support/contact_manager.h"

#include <fmt/format.h>

#include "data/save_data.h"
#include "engine/device/device.h"
#include "engine/net/uri.h"
#include "engine/scene/node.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_field.h"
#include "text/online.h"

namespace {

const Pref<std::string> MailAddress{"ContactManager.MailAddressKey", "support@example.com"};
constexpr const char* kWebmailSuffix = "@gmail.com";
constexpr float kErrorSeconds = 2;

struct Category {
  TextKey label, bodyTemplate;
};

constexpr Category kCategories[] = {{Text::ContactBug, Text::ContactBugBody},
                                    {Text::ContactItem, Text::ContactItemBody},
                                    {Text::ContactOther, Text::ContactOtherBody}};

std::string MailBody(const Category& category, const std::string& playerAddress) {
  return fmt::format(
      "{}\n\n{}\n\nGmail    : {}\nUserID   : {}\nVer      : {}\nOS       : {}\nDevice   : {}\nLanguage : {}\n",
      category.bodyTemplate(), Text::ContactCaution(), playerAddress, SaveData::GenerateId.Get(), Device::AppVersion(),
      Device::OperatingSystem(), Device::Model(), Device::SystemLanguage());
}

}  // namespace

std::string ContactManager::ExampleMailAddress() { return Text::ContactExample() + "your.name" + kWebmailSuffix; }

void ContactManager::Initialize() {
  errorText->Hide();
  SetDropDown();
}

void ContactManager::SetDropDown() {
  // Each enabling fills the list again. Without the clear, the categories would pile up and a
  // selection could point past `kCategories`.
  dropdown->options.clear();
  for (const Category& category : kCategories) dropdown->options.push_back(category.label());
}

void ContactManager::OpenMailer() {
  const std::string entry = gmailInputField->GetText();
  // Whatever follows the first @ is dropped: "ann@home" and "ann" both give "ann", to which the
  // suffix is added. An entry that starts with @ leaves no name and is refused.
  const std::string name = entry.substr(0, entry.find('@'));
  if (name.empty() || entry == ExampleMailAddress()) return ErrorGmail();
  const std::string address = name + kWebmailSuffix;
  gmailInputField->SetText(address);
  if (MailAddress == "") return;

  const Category& category = kCategories[dropdown->Selected()];
  const std::string subject = fmt::format("{} 【{}】", Device::ProductName(), category.label());
  Device::OpenUrl("mailto:" + MailAddress.Get() + "?" +
                  Uri::Encode({{"subject", subject}, {"body", MailBody(category, address)}}));
}

void ContactManager::ErrorGmail() {
  // One timer at a time: with a second, the first would hide the message early.
  if (errorText->IsActiveSelf()) return;
  errorText->Show();
  After(kErrorSeconds, [this] { errorText->Hide(); });
}
