#include "shell/navigation/dialog_queue.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/net/http.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/navigation/scene_change.h"
#include "shell/widgets/dialog_open_close.h"
#include "shell/widgets/follow_up.h"

namespace {

/// A scene's first dialog waits this long, in seconds, so that those that come with its first replies can take their
/// turns in order; and longer while requests are in flight, though not past the second figure.
constexpr double kSettleSeconds = 0.6, kLongestSettleSeconds = 3;

struct Entry {
  DialogQueue::Turn turn;
  Ref<Node> dialog;
  bool stacked;
  Action onSeen;
};

std::vector<Entry> waiting;
Ref<Node> showing;
double sceneStart = 0;
bool settled = false;

bool HasSettled() {
  if (settled) return true;
  const double stood = Time::UnscaledNow() - sceneStart;
  return settled = stood >= kLongestSettleSeconds || (stood >= kSettleSeconds && !Http::IsBusy());
}

}  // namespace

void DialogQueue::Enqueue(Turn turn, Ref<Node> dialog, bool stacked, Action onSeen) {
  if (!dialog) return;
  if (showing.Get() == dialog.Get() && showing->IsActiveSelf()) {
    return FollowUp::Show(*dialog, std::move(onSeen), [] {});  // What it now says is seen already.
  }
  const auto same = std::ranges::find(waiting, dialog.Get(), [](const Entry& entry) { return entry.dialog.Get(); });
  if (same != waiting.end()) {
    same->onSeen = std::move(onSeen);  // It keeps its place, and the later call knows best what it will say.
    return;
  }
  waiting.push_back({turn, dialog, stacked, std::move(onSeen)});
}

bool DialogQueue::IsWaiting(const Node& dialog) {
  return std::ranges::any_of(waiting, [&](const Entry& entry) { return entry.dialog.Get() == &dialog; });
}

void DialogQueue::NewScene() {
  waiting.clear();
  showing = {};
  sceneStart = Time::UnscaledNow();
  settled = false;
}

void DialogQueue::Update() {
  std::erase_if(waiting, [](const Entry& entry) { return !entry.dialog; });
  if (waiting.empty() || (showing && showing->IsActiveSelf()) || DialogOpenClose::AnyShown() || !HasSettled() ||
      !SceneChange::IsInView()) {
    return;
  }
  const auto next = std::ranges::min_element(waiting, {}, &Entry::turn);  // The first of the earliest kind.
  Entry entry = std::move(*next);
  waiting.erase(next);
  showing = entry.dialog;
  Node& dialog = *entry.dialog;
  FollowUp::Show(dialog, std::move(entry.onSeen), [&] {
    entry.stacked ? OldMainManager::DialogActive(true, entry.dialog) : DialogOpenClose::Show(dialog);
  });
}
