/*
 * Runs the stage list with the newest stage in row 0, so ids and rows are converted by Flipped
 * wherever they meet. Each frame either advances an animated scroll or selects the centred stage,
 * then recycles the rows and updates their nodes. The skip and jump buttons both end in ScrollTo.
 * Starting a stage spends a life, plays its animation and then hands over the stage number.
 */
#include "menus/stage/stage_select_manager.h"

#include "data/mst_data.h"
#include "data/save_data.h"
#include "economy/lives/life_manager.h"
#include "economy/lives/life_use_anim.h"
#include "economy/rackets/racket_select_manager.h"
#include "match/flow/progress.h"
#include "menus/list/row_recycler.h"
#include "menus/preview/opponent_preview.h"
#include "menus/preview/parameter_check.h"
#include "menus/stage/stage_jump_panel.h"
#include "menus/stage/stage_select_node.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/navigation/scene_change.h"
#include "shell/sound/sound_manager.h"
#include "training/tutorial/tutorial_check.h"

namespace {

constexpr float kScrollSeconds = 1;
constexpr float kPauseAfterLife = 0.5f;
/// Starting the first stage counts as the tutorial's last step.
constexpr int kFirstStageTutorialStep = 7;
constexpr int kNoStage = -1;

}  // namespace

void StageSelectManager::Start() {
  OldMainManager::NewSceneBackAction(TitleButton);
  SoundManager::PlayMenuBgm();
  if (SaveData::FirstStageSelect == 0) {
    SaveData::FirstStageSelect = 1;
    if (SaveData::StagePlayCount == 0) OldMainManager::DialogActive(true, tutorialDialog);
  }
  Instantiate();
}

void StageSelectManager::Instantiate() {
  // With nothing cleared there is one row. Once the last stage is cleared there is no next one, so
  // the count stops at kStageCount.
  const int rows = std::min(SaveData::MaxClearStage + 1, MstData::kStageCount);
  selectStageID = rows - 1;
  list->fill = [this](int slot, int row) { FillRow(slot, row); };
  // This only hides the slots; the rows are filled by Recycle in the first Update.
  list->Reset(rows);
  list->CentreOn(0);

  for (int stageID = rows - 1; stageID >= 0; --stageID) {
    // With 250 rows this makes buttons for ids 199, 99 and 0, which are stages 200, 100 and 1,
    // from the top down.
    if (stageID == 0 || (stageID + 1) % selectCountNumber == 0) scrollSelectNodeOriginal(*scrollSelectParent, stageID);
  }
  jumpPanel->scrollButtonParent->SetActive(rows >= selectCountNumber);
  skipButtons->SetActive(rows > 1);
}

// It is its own inverse: with 250 rows, id 249 gives row 0 and row 0 gives id 249.
int StageSelectManager::Flipped(int index) const { return list->Count() - 1 - index; }

void StageSelectManager::FillRow(int slot, int row) {
  const StageMst& stage = MstData::StageMsts.at(Flipped(row));
  const auto& pictures = stage.stageType == StageMst::StageType::TrainingStage ? trainingImages : tableImages;
  stageSelectNodes.at(slot)->SelectNodeSet(stage, pictures(stage.stageNumber), stage.stageID == selectStageID);
}

void StageSelectManager::Update() {
  if (skipScroll) AdvanceScroll();
  // Tested again because AdvanceScroll may just have finished, and the stage it arrived at is then
  // selected in the same frame.
  if (!skipScroll) SelectCentredStage();
  list->Recycle();
  for (const auto& node : stageSelectNodes) node->NodeUpdate(skipScroll ? kNoStage : selectStageID);
  jumpPanel->Follow(selectStageID);
}

void StageSelectManager::SelectCentredStage() {
  selectStageID = Flipped(list->CentredRow());
  const EnemyMst& enemy = MstData::EnemyMsts.at(ShownOpponent(MstData::StageMsts.at(selectStageID)));
  preview->SelectNodeChenge(enemy.materialNumber, enemy.country, false);
  preview->parameterCheck->ParameterCheckButton(enemy.EnemyId, false, false);
}

void StageSelectManager::SkipScroll(bool upSkip) {
  if (!skipScroll) ScrollTo(selectStageID + (upSkip ? skipCount : -skipCount));
}

void StageSelectManager::SelectScroll(int selectNumber) {
  if (skipScroll) return;
  ScrollTo(selectNumber);
  jumpPanel->Close();
}

void StageSelectManager::ScrollTo(int stageID) {
  scrollStartValue = Flipped(selectStageID);
  // Clamped so that a skip near an end stops at the last row there: from id 49, a skip down by 100
  // goes to id 0.
  scrollEndValue = Flipped(std::clamp(stageID, 0, list->Count() - 1));
  skipTime = 0;
  skipScroll = true;
}

void StageSelectManager::AdvanceScroll() {
  skipTime += Time::Delta() / kScrollSeconds;
  list->CentreOn(Lerp(scrollStartValue, scrollEndValue, Clamp01(skipTime)));
  skipScroll = skipTime < 1;
}

void StageSelectManager::BattleStartButton() {
  if (skipScroll) return;
  // Without a life to spend, the shop opens and the list stays usable.
  if (!LifeManager::UseLife(1)) {
    lifeShopDialog->Show();
    return;
  }
  // A list that is still coasting would otherwise start another stage than the one that was paid for.
  list->GlideTo(Flipped(selectStageID));
  // The life is already spent, so the back action is emptied before the wait begins.
  OldMainManager::NewSceneBackAction({});
  touchFilter->Show();
  StartRoutine(LifeUseWait());
}

Routine StageSelectManager::LifeUseWait() {
  lifeAnim->GetNode().Show();
  // The animation's length is the inverse of its speed: at a speed of 2 the wait is 0.5 + 0.5 = 1
  // second.
  co_await Seconds(1 / lifeAnim->moveSpeed + kPauseAfterLife);
  if (SaveData::StagePlayCount == 0 && SaveData::TutorialPlayNumber >= 0) {
    TutorialCheck::SendTutorialNumber(kFirstStageTutorialStep);
  }
  // Ids count from 0 and stage numbers from 1.
  StageCourse::Start(selectStageID + 1);
}

void StageSelectManager::RacketSelectButton() {
  RacketSelectManager::BackSceneSet(SceneName::StageSelect);
  SceneChange::FadeCanvasGroup(SceneName::RacketSelect);
}

void StageSelectManager::TitleButton() { SceneChange::FadeCanvasGroup(SceneName::Title); }
