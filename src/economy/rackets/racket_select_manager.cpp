/*
 * Builds one row for each racket in the catalogue and keeps one of them selected. In each frame
 * the rows test their distance from the centre and report back through RacketSelect, which settles
 * ownership first and then redraws the details and the model. A tap goes through TouchScrollSet
 * instead, which selects at once and lets the scrollbar catch up. Selecting changes only what is
 * shown; equipping also writes the choice to the save and moves the mark.
 */
#include "economy/rackets/racket_select_manager.h"

#include <fmt/format.h>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "economy/rackets/racket_select_parameter.h"
#include "engine/ui/box.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "match/models/check_model_move.h"
#include "match/models/racket_model_manager.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/navigation/scene_change.h"
#include "shell/sound/sound_manager.h"
#include "shell/text/local_names.h"
#include "text/economy.h"

namespace {

bool IsOwned(const RacketModelData& racket) { return SaveData::RacketOpenLoad(racket.racketID) == 1; }

/// The best of each stat among all opponents and all rackets at level 0.
RacketRanks HighestRanks() {
  RacketRanks best{};
  // The lambda takes any row type that has the four stat fields, so both tables feed the same
  // running best.
  const auto raise = [&best](const auto& row) {
    best = {std::max(best.power, row.power), std::max(best.spin, row.spin), std::max(best.stamina, row.stamina),
            std::max(best.control, row.control)};
  };
  std::ranges::for_each(MstData::EnemyMsts, raise);
  std::ranges::for_each(MstData::RacketMsts, raise);
  return best;
}

/// The scrollbar's value at which a row is at the centre.
float ScrollValueOf(int number) {
  // Index 0 gives 1 and the last racket gives 0: with 5 rackets, index 1 gives (4 - 1) / 4 = 0.75.
  constexpr int kLast = MstData::kRacketCount - 1;
  return static_cast<float>(kLast - number) / kLast;
}

}  // namespace

void RacketSelectManager::TitleButton() { SceneChange::FadeCanvasGroup(BackScene); }

void RacketSelectManager::Start() {
  // TextWrite divides by these, so they have to be ready before the first RacketSelect below.
  maxRanks = HighestRanks();
  OldMainManager::NewSceneBackAction(TitleButton);
  SoundManager::PlayMenuBgm();

  for (int number = 0; number < MstData::kRacketCount; ++number) {
    nodeClones.emplace_back(racketNodeOriginal(*nodeParent, number));
    RacketSelectSet(number);
  }
  const int equipped = SaveData::PlayerSelectRacket;
  MarkEquipped(equipped);
  RacketSelect(equipped);
  RacketCountCheck();
  scrollbar->SetValue(ScrollValueOf(equipped));
  Ui::LayOut(*nodeParent->Parent());  // Or every row would be at the centre for a frame.
}

void RacketSelectManager::Update() {
  for (const auto& row : nodeClones) row->CentreCheck();
  if (touchScroll) AdvanceScroll();
  checkModelMove->CheckModelMoveUpdate();
}

void RacketSelectManager::Select() {
  if (!nonRacketSet) return SelectAction();
  const bool byProgress = MstData::RacketMsts[racketNumber].getType == RacketModelData::kByProgress;
  byProgress ? NonRacketSelectDialogOn() : NonGachaRacketSelectDialogOn();
}

void RacketSelectManager::NonRacketSelectDialogOn() { OldMainManager::DialogActive(true, nonRacketSelectDialog); }

void RacketSelectManager::NonRacketSelectDialogOff() { OldMainManager::DialogActive(false, nonRacketSelectDialog); }

void RacketSelectManager::NonGachaRacketSelectDialogOn() {
  OldMainManager::DialogActive(true, nonGachaRacketSelectDialog);
}

void RacketSelectManager::NonGachaRacketSelectDialogOff() {
  OldMainManager::DialogActive(false, nonGachaRacketSelectDialog);
}

void RacketSelectManager::SelectAction() {
  const RacketModelData& racket = MstData::RacketMsts[racketNumber];
  // Select lets only an owned racket come this far; ownership is not checked again here.
  SaveData::PlayerSelectRacket = racketNumber;
  SaveData::UseRacket = racket.racketID;
  Store::Save();
  RacketData::Load(racket);
  MarkEquipped(racketNumber);
  SoundManager::PlaySe(SoundName::Se::SE_RacketSet);
}

void RacketSelectManager::MarkEquipped(int number) {
  for (const auto& row : nodeClones) row->selectOn->SetActive(row->number == number);
}

void RacketSelectManager::RacketSelect(int number) {
  const RacketModelData& racket = MstData::RacketMsts.at(number);
  racketNumber = number;
  // TextWrite reads this flag, so it is set before the call.
  nonRacketSet = !IsOwned(racket);
  TextWrite(racket);
  ModelCheck(number, !nonRacketSet);
}

void RacketSelectManager::TextWrite(const RacketModelData& racket) {
  const int level = SaveData::RacketLevelLoad(racket.racketID);
  nameText->SetText(nonRacketSet ? "???????" : LocalName(racket));
  starParent->SetActive(!nonRacketSet && racket.getType != RacketModelData::kByProgress);
  stars.Show(level, racket.rarity);
  for (const Meter& meter : meters) {
    const auto share = [&](int atLevel) {
      // The scale comes from level 0, so a levelled stat can go beyond it and is held at a full
      // bar: with a best of 8, a base of 6 fills 0.75 and a levelled 9 fills 1.
      return nonRacketSet ? 0 : Clamp01(racket.RanksAt(atLevel).*meter.stat / maxRanks.*meter.stat);
    };
    meter.base->fillAmount = share(0);
    meter.levelled->fillAmount = share(level);
  }
  for (const auto& lock : locks) lock->SetActive(nonRacketSet);
}

void RacketSelectManager::ModelCheck(int number, bool have) {
  // A row that reaches the centre after a tap selects its racket a second time, and this return
  // spares the model from being set again. Ownership is compared too, so a racket that is won
  // while in the preview is redrawn.
  if (number == racketSelectNumber && have == previewOwned) return;
  racketSelectNumber = number;
  previewOwned = have;
  const RacketModelData& racket = MstData::RacketMsts[number];
  rarityIcons.ShowOnly(racket.rarity);
  RacketModelManager::RacketModelSet(racket.racketModelNumber, number, checkModelMove->GetRacketModelParent(), !have,
                                     false);
  checkModelMove->PosChenge(racket.racketModelNumber);
}

void RacketSelectManager::TouchScrollSet(int number) {
  touchScroll = true;
  scrollTime = 0;
  scrollStartvalue = scrollbar->Value();
  scrollEndvalue = ScrollValueOf(number);
  // Selecting now rather than on arrival lets a tapped row call Select straight afterwards and
  // have it act on the right racket.
  RacketSelect(number);
}

void RacketSelectManager::AdvanceScroll() {
  // With a scrollSpeed of 2 the progress reaches 1 after half a second.
  scrollTime += Time::Delta() * scrollSpeed;
  scrollbar->SetValue(Lerp(scrollStartvalue, scrollEndvalue, scrollTime));
  touchScroll = scrollTime < 1;
}

void RacketSelectManager::RacketSelectSet(int number) {
  nodeClones.at(number)->Refresh(IsOwned(MstData::RacketMsts.at(number)));
}

void RacketSelectManager::RacketCountCheck() {
  const auto owned = std::ranges::count_if(MstData::RacketMsts, IsOwned);
  // Both numbers take at least two digits, so 7 is written as 07.
  haveRacketCountText->SetText(fmt::format("{} {:02}/{:02}", Text::OwnedRackets(), owned, MstData::kRacketCount));
}
