/*
 * Owns the single transfer client and reacts to what the server says of this device's uid. A
 * mismatch wipes the local save and returns to the title, while a confirmed uid lets
 * ChackUidReturn upload the current record. State carries the latest finding from the callbacks to
 * CheckUID.
 */
#include "online/transfer/used_takeover.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/store/profile.h"
#include "online/transfer/user_save_data.h"
#include "shell/boot/main_manager.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/navigation/scene_name.h"
#include "shell/title/title_manager.h"

using QL::Takeover;
using UidState = UsedTakeover::UidState;

const QL::TakeoverCustom& UsedTakeover::Instance() {
  // Built on the first call. Without a stored uid, NoUid runs during that construction, so it must
  // not call Instance itself.
  static const QL::TakeoverCustom instance(NoUid, UidExists, UidMismatch);
  return instance;
}

void UsedTakeover::NoUid() {
  State = UidState::NoUid;
  Log::Info("NoUid");
}

void UsedTakeover::UidExists(const QL::TakeoverJson&) {
  State = UidState::UidExists;
  Log::Info("UidExists");
}

void UsedTakeover::UidMismatch(const QL::TakeoverJson&) {
  State = UidState::UidMismatch;
  DeleteAll();
  Log::Info("UidMismatch");
}

void UsedTakeover::DeleteAll() {
  Profile::DeleteFiles();
  Store::DeleteAll();
  // What follows the store is refreshed only after the wipe, and the title loads only when
  // UserCheck calls back.
  TitleManager::FollowStore();
  OldMainManager::Instance->ReadPlayTime();
  Store::Save();
  MainManager::Instance->UserCheck([] {
    Time::scale = 1;  // A slow reply may find a match paused.
    Scenes::Load(NameOf(SceneName::Title));
  });
}

void ChackUidReturn::CheckUID() {
  const QL::TakeoverCustom& client = UsedTakeover::Instance();
  if (UsedTakeover::State == UidState::UidMismatch) {
    UsedTakeover::State = UidState::None;
    Log::Info("ChackUidREturnで戻る");
  }
  // The upload waits for this reply. If the uid is unknown, the client calls UidMismatch instead
  // of this callback, so nothing is sent.
  if (!Takeover::Uid().empty()) client.LoadData([](const QL::TakeoverJson&) { SendData(); });
}

void ChackUidReturn::SendData() {
  if (Takeover::Uid().empty() || Takeover::Name().empty()) return;
  UsedTakeover::Instance().UpdateData(QL::UsedUserSaveData::CurrentJSON());
}
