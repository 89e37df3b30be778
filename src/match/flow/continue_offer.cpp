/*
 * Opens the offer with its current price and settles the answer. Accept reports whether the caller
 * may go on with the continue; the paths that answer true also close the dialog.
 */
#include "match/flow/continue_offer.h"

#include "data/save_data.h"
#include "data/server_save.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "online/clients/game_history.h"

void ContinueOffer::Open() const {
  needCoinText->SetText("× " + std::to_string(ServerSave::ContinueCost));
  if (Random::Range(0, 100) <= ServerSave::ContinueVideoParcent) continueVideoButton->Show();
  GetNode().Show();
}

bool ContinueOffer::Accept(bool videoContinue) const {
  using QL::GameHistory;
  if (!GetNode().IsActive()) return false;  // A slow video can end after the offer was answered otherwise.
  const int cost = ServerSave::ContinueCost;
  if (videoContinue) {
    GameHistory::InsertVideo(GameHistory::VideoType::ContinueBonus);
  } else if (SaveData::CoinCount >= cost) {
    // Deducted and saved before the record is made, which therefore carries the balance after the
    // purchase.
    SaveData::CoinCount -= cost;
    Store::Save();
    GameHistory::InsertDiamondUse(GameHistory::SpendType::Continue, cost, SaveData::CoinCount, 1);
  } else {
    // The offer stays open behind the shop, so it can be accepted again once there are enough
    // coins.
    coinShop->Show();
    return false;
  }
  GetNode().Hide();
  return true;
}
