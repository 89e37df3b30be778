/*
 * Sells lives for coins and gives them for a video. Both ways end in AddLives, which grants,
 * saves, renews the video offer and opens the confirmation. The callers therefore change the coin
 * or video count before they call it, so that one save holds both the cost and the lives.
 */
#include "economy/lives/life_shop.h"

#include "ads/placements/ad_reward.h"
#include "data/save_data.h"
#include "data/server_save.h"
#include "economy/lives/life_manager.h"
#include "engine/ui/label.h"
#include "online/clients/game_history.h"
#include "shell/navigation/old_main_manager.h"
#include "text/economy.h"

using QL::GameHistory;

void LifeShop::CoinUseDialogOn() { OldMainManager::DialogActive(true, coinUseDialog); }
void LifeShop::CoinUseDialogOff() { OldMainManager::DialogActive(false, coinUseDialog); }
void LifeShop::VideoCheckDialogOn() { OldMainManager::DialogActive(true, videoCheckDialog); }
void LifeShop::VideoCheckDialogOff() { OldMainManager::DialogActive(false, videoCheckDialog); }
void LifeShop::LifeAddCheckDialogOn() { OldMainManager::DialogActive(true, lifeAddCheckDialog); }
void LifeShop::LifeAddCheckDialogOff() { OldMainManager::DialogActive(false, lifeAddCheckDialog); }
void LifeShop::LifeRecoveryDialogOff() { OldMainManager::DialogActive(false, GetNode()); }

void LifeShop::OnEnable() {
  OldMainManager::BackHideAdd(GetNode());
  ShowVideoOffer();
  coinUseDialog->Hide();
  lifeAddCheckDialog->Hide();
}

void LifeShop::Start() {
  LifeVolume = ServerSave::LifeMax;
  lifeVolumeText->SetText("+" + std::to_string(LifeVolume));
  priceText->SetText(std::to_string(ServerSave::LifePurchasePrice));
}

void LifeShop::LifePurchase() {
  const int price = ServerSave::LifePurchasePrice;
  CoinUseDialogOff();
  // Having exactly the price is enough. With less, nothing is spent and the shop gives way to the
  // not-enough dialog.
  if (SaveData::CoinCount < price) {
    VideoCheckDialogOff();
    LifeAddCheckDialogOff();
    LifeRecoveryDialogOff();
    OldMainManager::DialogActive(true, notEnoughDialog);
    return;
  }
  SaveData::CoinCount -= price;
  AddLives(LifeVolume);
  GameHistory::InsertDiamondUse(GameHistory::SpendType::Lives, price, SaveData::CoinCount, LifeVolume);
}

void LifeShop::VideoRecovery() {
  AdReward::RewardStart(WhileAlive([this] { GetReward(); }));
}

void LifeShop::GetReward() {
  // Raised to 1 before the subtraction, so 3 becomes 2 but 0 stays 0.
  SaveData::VideoLifeCount = std::max(SaveData::VideoLifeCount.Get(), 1) - 1;
  VideoCheckDialogOff();
  AddLives(kLivesPerVideo);
  GameHistory::InsertVideo(GameHistory::VideoType::LifeRepair);
}

void LifeShop::AddLives(int lives) {
  LifeManager::LifeAdd(lives);
  Store::Save();
  ShowVideoOffer();
  lifeAddText->SetText(Localization::Format(Text::LivesAdded, lives));
  LifeAddCheckDialogOn();
}

void LifeShop::ShowVideoOffer() {
  // Widened to 64 bits so that adding to a huge count cannot overflow. With a maximum of 5, the
  // video is offered at 3 lives (3 + 2 = 5) but not at 4; a purchase has no such limit and may go
  // beyond the maximum.
  const std::int64_t livesAfter = std::int64_t{SaveData::LifeCount} + kLivesPerVideo;
  const bool offersVideo = SaveData::VideoLifeCount >= 1 && livesAfter <= ServerSave::LifeMax;
  videoOn->SetActive(offersVideo);
  videoOff->SetActive(!offersVideo);
}
