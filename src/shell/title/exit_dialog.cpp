/*
 * Draws one of the server's links whenever the dialog is enabled, labels the button with it and
 * keeps its address. UrlButtonOpen later opens that stored address, so the label and the link come
 * from the same draw. The other button asks the runtime to quit.
 */
#include "shell/title/exit_dialog.h"

#include "data/server_save.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "shell/text/language.h"

namespace {

struct Link {
  std::string japanese, english, url;
};

std::vector<std::string> ListIn(const std::string& setting) {
  const auto pieces = Split(setting, "●");
  return {pieces.begin(), pieces.end()};
}

std::string WithLineBreaks(std::string_view text) { return ReplaceAll(text, "\\n", "\n"); }

/// Lists of unequal length could put a label on the wrong link, so they give none.
std::optional<Link> DrawLink() {
  const auto japanese = ListIn(ServerSave::ServerButtonTitleString2);
  const auto english = ListIn(ServerSave::ServerButtonTitleStringEN2);
  const auto urls = ListIn(ServerSave::ServerButtonUrlString2);
  if (urls.empty() || japanese.size() != urls.size() || english.size() != urls.size()) return std::nullopt;

  // One index serves all three lists, which keeps label and address together. The check above also
  // rules out an empty range.
  const int drawn = Random::Range(0, static_cast<int>(urls.size()));
  const std::string url = ReplaceAll(ReplaceAll(urls[drawn], "\\r\\n", ""), "\r\n", "");
  return Link{WithLineBreaks(japanese[drawn]), WithLineBreaks(english[drawn]), WithLineBreaks(url)};
}

}  // namespace

void ExitDialog::OnEnable() {
  // Without a usable link both strings are empty: the button is hidden and UrlButtonOpen does
  // nothing.
  const Link link = DrawLink().value_or(Link{});
  ServerButtonUrlString = link.url;
  buttonText->SetText(Language::Pick(link.japanese, link.english, link.english));
  // The Japanese label decides about the button in every language.
  urlButton->SetActive(!link.japanese.empty() && ServerSave::ServerUrlButtonUse2 == 1);
}

void ExitDialog::UrlButtonOpen() const {
  if (!ServerButtonUrlString.empty()) Device::OpenUrl(ServerButtonUrlString);
}

void ExitDialog::GameEscape() const { Runtime::RequestQuit(); }
