/*
 * Holds one pending callback per dialog, run by whichever comes first: OnEnable or the check after
 * `show`.
 */
#include "shell/widgets/follow_up.h"

#include "engine/store/store.h"

void FollowUp::Show(Node& dialog, Action onSeen) {
  Show(dialog, std::move(onSeen), [&dialog] { dialog.Show(); });
}

void FollowUp::Show(Node& dialog, Action onSeen, const Action& show) {
  FollowUp* followUp = dialog.Find<FollowUp>();
  if (!followUp) followUp = &dialog.Add<FollowUp>();
  followUp->onSeen = std::move(onSeen);
  show();
  if (dialog.IsActive()) followUp->Seen();  // It was on screen already.
}

void FollowUp::Seen() {
  // Emptied before it runs, so a repeated Seen finds nothing to do.
  const Action seen = std::exchange(onSeen, nullptr);
  if (!seen) return;
  Guarded(seen);
  Store::Save();
}
