/*
 * Draws a racket for coins and plays its reveal. GachaStart checks the pool, a running reveal and
 * the coins, then records the racket, the price and the draw and saves them, all before
 * GachaResult starts the animation. The timer `col` or GachaSkip then leads to ResultAction, which
 * shows what is already saved. GachaContents supplies the pool for the draw, for the percent list
 * and for the check that hides the buttons, so that the three agree.
 */
#include "economy/rackets/gacha_manager.h"

#include <fmt/format.h>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "data/server_save.h"
#include "economy/rackets/racket_select_manager.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "match/models/racket_model_manager.h"
#include "online/clients/game_history.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/sound/sound_manager.h"
#include "shell/text/local_names.h"
#include "shell/widgets/dialog_open_close.h"
#include "text/economy.h"

namespace {

/// A player with this many coins loses the skip and one-more buttons.
constexpr int kHoard = 20000;

std::vector<int> RacketsBelowTheCap(int leastRarity) {
  std::vector<int> pool;
  for (const RacketModelData& racket : MstData::RacketMsts) {
    if (racket.getType == RacketModelData::kByGacha && racket.rarity >= leastRarity &&
        SaveData::RacketLevelLoad(racket.racketID) < RacketData::maxLevel) {
      // Pool entries are places in MstData::RacketMsts, so the table has to be in order of id
      // without gaps: id 7 goes in as 6 and is read back as RacketMsts[6].
      pool.push_back(racket.racketID - 1);
    }
  }
  return pool;
}

// Reads the level, the draw count and the coins from SaveData, so it has to run after the draw has
// changed them: a price of 100 paid from 250 coins reports a balance of 150.
void SendResult(int racketID, int price) {
  using QL::GameHistory;
  GameHistory::InsertGacha(racketID, SaveData::RacketLevelLoad(racketID), SaveData::GachaPlayCount, SaveData::CoinCount,
                           Scenes::ActiveName());
  GameHistory::InsertDiamondUse(GameHistory::SpendType::Gacha, price, SaveData::CoinCount, racketID);
}

}  // namespace

void GachaPercentNode::PercentSet(const std::string& name, const std::string& percent) {
  nameText->SetText(name);
  percentText->SetText(percent);
}

void GachaSound::BoxMoveSE() { SoundManager::PlaySe(SoundName::Se::SE_Gacha_1); }
void GachaSound::BoxOpenSe() { SoundManager::PlaySe(SoundName::Se::SE_Gacha_2); }

std::vector<int> GachaManager::GachaContents() {
  // Until the first draw, only rackets of at least kRarest are in. When none of them is left below
  // the level cap, the pool falls back to rarity 0 and up.
  const std::vector<int> pool = RacketsBelowTheCap(SaveData::GachaPlayCount > 0 ? 0 : kRarest);
  return pool.empty() ? RacketsBelowTheCap(0) : pool;
}

std::string GachaManager::PercentText(int poolSize) {
  // Cut off after three decimals, not rounded: 7 rackets give 14.2857, shown as 14.285%, and 8
  // give 12.5%. The size has to be above zero, which holds in PercentCalculation, as it calls this
  // once for each racket of the pool.
  return fmt::format("{:.7g}%", std::floor(100.f / static_cast<float>(poolSize) * 1000) / 1000);
}

void GachaManager::GachaPlayCheck() {
  for (const auto& text : useCoinTexts) text->SetText(std::to_string(ServerSave::GachaPrice));
  if (!GachaContents().empty()) return;
  gachaButton->Hide();
  gachaOneMoreButton->Hide();
}

void GachaManager::LimitShortcuts() {
  if (SaveData::CoinCount < kHoard) return;
  skipButton->Hide();
  gachaOneMoreButton->Hide();
}

void GachaManager::GachaPlayDialogOn() {
  LimitShortcuts();
  // Shown only while the first draw really takes from the rarest, not when GachaContents would
  // fall back.
  firstDrawNote->SetActive(SaveData::GachaPlayCount <= 0 && !RacketsBelowTheCap(kRarest).empty());
  OldMainManager::DialogActive(true, gachaPlayDiaog);
}

void GachaManager::GachaPlayDialogOff() { OldMainManager::DialogActive(false, gachaPlayDiaog); }

void GachaManager::GachaStart() {
  GachaPlayDialogOff();
  const int price = ServerSave::GachaPrice;
  const std::vector<int> pool = GachaContents();
  // A reveal still running blocks another draw, which would replace its timer and its saved back
  // action.
  if (pool.empty() || col.IsRunning()) return;
  if (SaveData::CoinCount < price) return OldMainManager::DialogActive(true, notEnoughDialog);

  const int racketNumber = pool[Random::Range(0, static_cast<int>(pool.size()))];
  const RacketModelData& racket = MstData::RacketMsts[racketNumber];
  SaveData::RacketOpenLoad(racket.racketID) != 0 ? RacketLevelUp(racket) : NewRacketGet(racket);
  SaveData::CoinCount -= price;
  SaveData::GachaPlayCount += 1;
  Store::Save();
  SendResult(racket.racketID, price);

  // This draw may have brought the last racket to its cap and so emptied the pool.
  GachaPlayCheck();
  GachaResult(racketNumber);
}

void GachaManager::RacketLevelUp(const RacketModelData& racket) {
  SaveData::RacketLevelRecord(racket.racketID, SaveData::RacketLevelLoad(racket.racketID) + 1);
  if (RacketData::id == racket.racketID) RacketData::Load(racket);  // The racket in hand gains its level at once.
  resultTitleText->SetText(Text::LevelUpTitle);
  getRacketNameText->SetText(Localization::Format(Text::RacketLevelUp, LocalName(racket)));
}

void GachaManager::NewRacketGet(const RacketModelData& racket) {
  SaveData::RacketOpenRecord(racket.racketID, 1);
  const std::string won = Text::RacketWon();
  resultTitleText->SetText(Text::NewRacketTitle);
  // The English phrase stands before the name, the other two after it.
  getRacketNameText->SetText(Language::Pick(racket.name + won, won + racket.nameEng, racket.nameChn + won));
}

void GachaManager::GachaResult(int racketNumber) {
  const RacketModelData& racket = MstData::RacketMsts[racketNumber];
  RacketModelManager::RacketModelSet(racket.racketModelNumber, racketNumber, *animationRacketParent);
  rarityAnimations.ShowOnly(racket.rarity);
  PercentCheckDialogOff();
  gachaAnimation->MoveToFront();
  gachaAnimation->Show();

  // Read before it is replaced; ResultAction puts it back, whether the reveal ran out or was
  // skipped.
  managerBackAction = OldMainManager::GetBackAction();
  OldMainManager::SetBackAction([this] { GachaSkip(); });
  skipRacketNumber = racketNumber;
  col = After(kAnimationSeconds, [this, racketNumber] { ResultAction(racketNumber); });
}

void GachaManager::GachaSkip() {
  // Without the stop, the timer would show the result a second time.
  col.Stop();
  ResultAction(skipRacketNumber);
}

void GachaManager::ResultAction(int racketNumber) {
  const RacketModelData& racket = MstData::RacketMsts[racketNumber];
  RacketModelManager::RacketModelSet(racket.racketModelNumber, racketNumber, *resultRacketParent);
  const int level = SaveData::RacketLevelLoad(racket.racketID);
  levelStars.Show(level, racket.rarity);
  rarityEffects.ShowOnly(racket.rarity);
  gachaAnimation->Hide();
  GachaResultDialogOn();
  OldMainManager::SetBackAction(managerBackAction);
  SoundManager::PlaySe(SoundName::Se::SE_Gacha_3);
  if (level > 0) SoundManager::PlaySe(SoundName::Se::SE_StatusUP);
  if (racketSelectManager) RacketSelectAction(racketNumber);
}

void GachaManager::RacketSelectAction(int racketNumber) const {
  racketSelectManager->RacketCountCheck();
  racketSelectManager->RacketSelectSet(racketNumber);
  racketSelectManager->TouchScrollSet(racketNumber);
}

void GachaManager::GachaResultDialogOn() { OldMainManager::DialogActive(true, gachaResultDialog); }

void GachaManager::GachaResultDialogOff() {
  gachaResultDialog->Get<DialogOpenClose>().Close();
  OldMainManager::BackHideReMove(gachaResultDialog->name);
}

void GachaManager::GahcaOneMore() {
  GachaResultDialogOff();
  LimitShortcuts();
  // Checks the coins and the pool afresh, so this may end in the not-enough dialog.
  GachaStart();
}

void GachaManager::PercentCheck() {
  PercentCalculation();
  PercentCheckDialogOn();
}

void GachaManager::PercentCalculation() {
  for (const auto& row : percentParent->Children()) row->Hide();
  percentParent->DestroyChildren();
  const std::vector<int> pool = GachaContents();
  for (const int number : pool) {
    percentNodeOriginal(*percentParent, number)
        .PercentSet(LocalName(MstData::RacketMsts[number]), PercentText(static_cast<int>(pool.size())));
  }
  percentScrollbar->SetValue(1);
}

void GachaManager::PercentCheckDialogOn() { OldMainManager::DialogActive(true, percentcheckDiaog); }

void GachaManager::PercentCheckDialogOff() { OldMainManager::DialogActive(false, percentcheckDiaog); }
