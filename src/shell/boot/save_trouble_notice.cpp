/*
 * Polls the store's commit trouble every frame and touches the strip only when the answer differs
 * from the one last shown.
 */
#include "shell/boot/save_trouble_notice.h"

#include "engine/ui/label.h"
#include "text/saving.h"

namespace {

TextKey ReasonOf(Store::Trouble trouble) {
  switch (trouble) {
    case Store::Trouble::DiskFull: return Text::SaveTroubleDiskFull;
    case Store::Trouble::NoPermission: return Text::SaveTroubleNoPermission;
    case Store::Trouble::Unreadable: return Text::SaveTroubleUnreadable;
    // Covers the general write failure and any kind without a text of its own. Update does not ask
    // for None.
    default: return Text::SaveTroubleUnwritable;
  }
}

}  // namespace

void SaveTroubleNotice::Update() {
  const Store::Trouble trouble = Store::CommitTrouble();
  // A change from one trouble to another, say DiskFull to NoPermission, gets past this and renews
  // the text.
  if (trouble == shown) return;
  shown = trouble;
  strip->SetActive(trouble != Store::Trouble::None);
  if (trouble != Store::Trouble::None) reasonText->SetText(ReasonOf(trouble));
}
