/*
 * Swaps two optional dialogs on a tap and, for lives only, keeps a countdown label current.
 */
#include "economy/wallet/shop_active.h"

#include "economy/lives/life_manager.h"
#include "engine/ui/label.h"
#include "shell/widgets/dialog_open_close.h"

void ShopActive::ActiveButton() {
  if (OnObject) DialogOpenClose::Show(*OnObject);
  if (OffObject) DialogOpenClose::Dismiss(*OffObject);
}

void ShopActive::Update() {
  if (itemType != DiamondTextSet::ItemType::Life) return;
  const std::string timeLeft = LifeManager::RecoveryTimeCheck();
  if (timeLeft != lifeRecoveryText->GetText()) lifeRecoveryText->SetText(timeLeft);
  // An empty text leaves no countdown to show, so its node is hidden.
  lifeTimeObje->SetActive(!timeLeft.empty());
}
