#include "online/support/account_deletion_manager.h"

#include "engine/runtime.h"
#include "online/clients/user.h"
#include "shell/navigation/old_main_manager.h"

void AccountDeletionManager::RuntimeInitializeOnLoad() {
  if (IsRequested != 1) return;
  Store::DeleteAll();
  Store::Save();
}

void AccountDeletionManager::RequestAccountDeletion() {
  if (IsRequested == 1) return;
  IsRequested = 1;
  Store::Save();
  loadingDialog->Show();
  OldMainManager::SetBackLock = true;

  // The store follows the server's answer even if this screen has gone by then.
  const auto deleted = [show = WhileAlive([this] { OnDeleted(); })](const QL::JsonBase&) {
    Store::DeleteAll();
    Store::Freeze();  // The play time and the life counter would write themselves back.
    Store::Save();
    OldMainManager::SetBackLock = false;
    show();
  };
  const auto failed = [show = WhileAlive([this] { OnFailed(); })] {
    IsRequested = 0;
    Store::Save();
    OldMainManager::SetBackLock = false;
    show();
  };
  QL::User::RequestDeleteAccount(deleted, failed);
}

void AccountDeletionManager::OnClickQuitButton() { Runtime::RequestQuit(); }

void AccountDeletionManager::OnDeleted() {
  loadingDialog->Hide();
  confirmDialog->Hide();
  completeDialog->Show();
  OldMainManager::NewSceneBackAction(OnClickQuitButton);  // There is no game to go back to.
}

void AccountDeletionManager::OnFailed() {
  loadingDialog->Hide();
  OldMainManager::DialogActive(true, errorDialog);
}
