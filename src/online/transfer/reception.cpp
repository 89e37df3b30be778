/*
 * Runs the takeover as one routine: it asks whether the ID exists, fetches the entry, checks its
 * version, uid and record, has the current save backed up, and only then swaps the stored save.
 * Each step needs the one before it, and the first that fails ends the routine through `Refuse` or
 * `Fail`. After the swap the server is told, and `Complete` leads the player to the title.
 */
#include "online/transfer/reception.h"

#include "data/save_data.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "online/clients/user.h"
#include "online/request/pending.h"
#include "online/request/server_id.h"
#include "online/transfer/transfer_menu.h"
#include "online/transfer/used_takeover.h"
#include "online/transfer/user_save_data.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/navigation/scene_change.h"
#include "shell/title/title_manager.h"
#include "text/transfer.h"

using namespace QL;

namespace {

std::string VersionText(int version) { return "Ver " + std::to_string(version); }

// Puts the values back in memory without a commit of its own. `std::visit` picks the `Pref` type
// from the kind each value holds, so an int goes back through `Pref<int>`.
void Restore(const Store::Values& values) {
  Store::DeleteAll();
  for (const auto& entry : values) {
    std::visit([&]<class T>(const T& value) { Pref<T>(entry.first).Set(value); }, entry.second);
  }
  TitleManager::FollowStore();
}

/// One commit, made before the server hears of it: the disk holds the old save or the whole new one.
/// If the disk refuses, the old save stays, since the other device must not give up a save that is only in memory here.
bool ReplaceSave(const TakeoverDto& entry, const UserSaveData& record) {
  // A copy, taken before `DeleteAll` empties the store that it is read from.
  const Store::Values oldSave(Store::All().begin(), Store::All().end());
  Store::DeleteAll();
  // The entry and the record both go in after the wipe, which would take them along, and before
  // the single commit.
  Takeover::Keep(entry);
  record.Load();
  TitleManager::FollowStore();
  if (!Store::Commit()) {
    Restore(oldSave);
    return false;
  }
  OldMainManager::Instance->ReadPlayTime();
  return true;
}

}  // namespace

void SaveDataReception::OnEnable() {
  ver_text->SetText(VersionText(SaveData::SaveDataVer));
  passInput->SetText("");
  text->SetText("");
}

// Checks locally before anything is sent. The notice is hidden here because an earlier try may
// have left it on.
void SaveDataReception::InputChack() {
  if (idInput->GetText().empty()) return Refuse(Text::TransferNoIdEntered);
  if (passInput->GetText().empty()) return Refuse(Text::TransferNoPasswordEntered);
  text->SetText("");
  tooNewNotice->Hide();
  SetBusy(true);
  StartRoutine(Receive(idInput->GetText(), passInput->GetText()));
}

// Takes the strings by value: the routine goes on after its caller has returned, so references to
// the caller's temporaries would dangle.
Routine SaveDataReception::Receive(std::string id, std::string password) {
  const TakeoverCustom& client = UsedTakeover::Instance();

  const Pending<bool> known([&](auto keep) { return Takeover::CheckName(id, keep); });
  co_await known.Ended();
  // An empty reply means that the request failed; a reply of false means that nobody has this ID.
  if (!known.Reply()) co_return Fail();
  if (!*known.Reply()) co_return Refuse(Text::TransferNoMatch);

  const Pending<TakeoverJson> fetch(
      [&](auto keep) { return client.TransferData(SaveData::GenerateId, id, password, keep); });
  co_await fetch.Ended();
  // Comes before the test for a missing reply, so that a lockout is explained on this screen and
  // does not end in the general failure dialog.
  if (const std::optional<Caption> lockout = LockoutText(fetch.ServerError())) co_return Refuse(*lockout);
  if (!fetch.Reply()) co_return Fail();
  // A reply without the version reads -1, and passes.
  if (const int version = fetch.Reply()->savedata_var; version > SaveData::SaveDataVer) {
    ver_receive_text->SetText(VersionText(version));
    tooNewNotice->Show();
    co_return Fail();
  }
  const TakeoverDto& entry = fetch.Reply()->takeover;
  if (!IsServerId(entry.uid)) {
    Log::Error("The entry came with a uid of {} bytes, which cannot be kept whole", entry.uid.size());
    co_return Fail();
  }
  const std::optional<UserSaveData> record = UserSaveData::FromJSON(entry.data);
  if (!record) co_return Fail();
  if (!record->IsWhole()) {
    Log::Error("The record came without a user id that can be kept");
    co_return Fail();
  }

  // The last step that can fail with the store untouched. It has to precede `ReplaceSave`, after
  // which the old save is no longer in the store.
  const Pending<JsonBase> backup([&](auto keep) { return client.SaveBeforeTakeOver(keep); });
  co_await backup.Ended();
  if (!backup.Reply()) co_return Fail();

  if (!ReplaceSave(entry, *record)) co_return Fail();
  const Action complete = WhileAlive([this] { Complete(); });  // Whether or not the server takes note.
  // Both outcomes get the same action, since the new save is already committed.
  TakeOverUser::InsertTakeOverUser([complete](const JsonBase&) { complete(); }, complete);
}

// Locks the back action along with the button. Every way out of `Receive` has to end in `Refuse`,
// `Fail` or `Complete`, which release both; a new exit without one would leave the player stuck.
void SaveDataReception::SetBusy(bool busy) const {
  loadObj->SetActive(busy);
  OKButton->interactable = !busy;
  OldMainManager::SetBackLock = busy;
}

// Keeps the screen open for another try, whereas `Fail` closes it and opens a dialog.
void SaveDataReception::Refuse(Caption message) const {
  SetBusy(false);
  text->SetText(std::move(message));
}

void SaveDataReception::Fail() const {
  SetBusy(false);
  OldMainManager::DialogActive(false, GetNode());
  OldMainManager::DialogActive(true, failureDialog);
}

void SaveDataReception::Complete() const {
  SetBusy(false);
  OldMainManager::DialogActive(false, GetNode());
  completeDialog->Show();
  // The back action now does what the dialog's button does, so neither way returns to the screens
  // of the old save.
  OldMainManager::NewSceneBackAction(Restart);
}

void SaveDataReception::Restart() { SceneChange::FadeCanvasGroup(SceneName::Title); }
