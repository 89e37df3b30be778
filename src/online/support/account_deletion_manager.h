#pragma once

#include "engine/scene/component.h"
#include "engine/store/pref.h"

/// Asks the server to delete the account and, once it has, empties the store for good.
class AccountDeletionManager : public Component {
 public:
  /// Set while the request is under way.
  static inline const Pref<int> IsRequested{"AccountDeletionManager.IsRequested"};

  /// Start hook: finishes a deletion that the last run was cut off in.
  static void RuntimeInitializeOnLoad();

  Ref<Node> confirmDialog, completeDialog, loadingDialog, errorDialog;

  void OnClickDeleteButton() { RequestAccountDeletion(); }
  static void OnClickQuitButton();

 private:
  void RequestAccountDeletion();
  void OnDeleted();
  void OnFailed();
};
