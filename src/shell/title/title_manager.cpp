/*
 * Prepares the title whenever its scene starts: it clears the flags of the last game, queues the
 * dialogs that are due and shows the player's racket. Automatic dialogs go through DialogQueue,
 * whose callbacks record that a notice has been dealt with. The mode buttons set what the next
 * scene needs, then start the fade to it. Static entry points may run in other scenes, so those
 * that touch the title's nodes check Instance first.
 */
#include "shell/title/title_manager.h"

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "economy/lives/life_manager.h"
#include "economy/rackets/racket_select_manager.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/ui/label.h"
#include "match/flow/game_controller_base.h"
#include "match/flow/play_game_controller.h"
#include "match/models/racket_model_manager.h"
#include "match/opponent/enemy_racket.h"
#include "menus/training/training_select_manager.h"
#include "shell/navigation/dialog_queue.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/navigation/scene_change.h"
#include "shell/review/rate_dialog.h"
#include "shell/sound/sound_manager.h"
#include "shell/text/language.h"
#include "shell/title/app_version.h"
#include "shell/widgets/dialog_open_close.h"
#include "text/saving.h"
#include "training/tutorial/tutorial_check.h"

namespace {

constexpr float kReviewDelay = 0.5f;

/// Whether this run has told the player of a damaged save.
bool damagedSaveTold = false;

/// A path that may break after each separator.
std::string Breakable(const std::filesystem::path& path) { return ReplaceAll(path.string(), "/", "/\u200b"); }

// The step and the menu are static and are set before the fade starts, so the training scene finds
// them in place.
void StartTutorialAt(int step) {
  TrainingGameController::TutorialNumber = step;
  TrainingSelectManager::menu = TrainingGameController::TrainingMenu::Tutorial;
  SceneChange::FadeCanvasGroup(SceneName::Training);
}

}  // namespace

// Keeps the model's rotation as the scene has it, before ShowPlayerRacket can change it. Start and
// FollowStore both rely on this copy.
void TitleManager::Awake() {
  Instance = this;
  shakeHandTilt = playerRacketModel->localRotation;
}

void TitleManager::Start() {
  OldMainManager::SetBackLock = false;
  OldMainManager::NewSceneBackAction([this] { BackEndDialog(); });
  SoundManager::PlayMenuBgm();
  BattleSetReset();
  OpenDamagedSaveNotice();
  OfferNextStep();
  After(kReviewDelay, [this] { CheckReview(); });
  ShowPlayerRacket();
  // The flag is cleared as it is read, so the dialogs reopen for this visit alone. The settings
  // dialog is activated first and the list of steps after it.
  if (std::exchange(TutorialCheck::OnceTutorialEnd, false)) {
    OldMainManager::DialogActive(true, settingDialog);
    OldMainManager::DialogActive(true, tutorialSelectDialog);
  }
}

// These values are static and outlive their scenes; left alone, a mode chosen earlier would carry
// over into the next game.
void TitleManager::BattleSetReset() {
  EnemyRacket::aiNumberSet = false;
  PlayGameController::GimmickGame = false;
  GameControllerBase::StageGame = false;
  StageMst::TrainingStage = false;
  GameControllerBase::LevelSelectGame = false;
  TutorialCheck::ServeTutorial = false;
  PlayGameController::TableColorNumber = 0;
}

// Offers one thing at most, the tutorial before the world tour. WorldTourMove stays set until the
// queue runs the callback, so a queued offer is not yet used up.
void TitleManager::OfferNextStep() const {
  if (SaveData::TutorialPlay == 0) {
    DialogQueue::Enqueue(DialogQueue::Turn::NextStep, tutorialDialog, /*stacked=*/false,
                         [] { TutorialCheck::SendTutorialNumber(0); });
  } else if (SaveData::WorldTourMove == 1) {
    DialogQueue::Enqueue(DialogQueue::Turn::NextStep, worldTourMoveDialog, /*stacked=*/false,
                         [] { SaveData::WorldTourMove = 0; });
  }
}

void TitleManager::OpenDamagedSaveNotice() const {
  const std::optional<Store::Salvage>& salvage = Store::Salvaged();
  // The told flag lives outside the class and so holds across visits to the title. It is set in
  // the queue's callback, not when the notice is queued.
  if (!salvage || damagedSaveTold) return;
  const std::size_t kept = salvage->keptValues;
  damagedSaveText->SetText(kept > 0 ? Localization::Format(Text::DamagedSaveKept, kept) : Text::DamagedSaveLost());
  damagedSaveProgress->SetText(
      Localization::Format(Text::DamagedSaveProgress, SaveData::MaxClearStage.Get(), SaveData::CoinCount.Get()));
  // With nothing kept there is no progress to show, and no well to show it in.
  damagedSaveProgress->GetNode().Parent()->SetActive(kept > 0);
  damagedSaveFile->SetText(Localization::Format(Text::DamagedSaveFile, Breakable(salvage->damagedFile)));
  DialogQueue::Enqueue(DialogQueue::Turn::SaveNotice, damagedSaveDialog, /*stacked=*/true,
                       [] { damagedSaveTold = true; });
}

void TitleManager::CheckReview() const { rateDialogTitle->RateCheck(); }

// The saved selection indexes RacketMsts directly, so it must be a valid entry there.
void TitleManager::ShowPlayerRacket() const {
  const int index = SaveData::PlayerSelectRacket;
  const int model = MstData::RacketMsts[index].racketModelNumber;
  RacketModelManager::RacketModelSet(model, index, *playerRacketModel);
  // Starting from the remembered rotation keeps the sign change below from adding up: a second
  // call for a pen racket could otherwise undo the first.
  playerRacketModel->localRotation = shakeHandTilt;
  if (RacketData::PenRacketCheck(model)) playerRacketModel->localRotation.z *= -1;
}

void TitleManager::StageSelectButton() { SceneChange::FadeCanvasGroup(SceneName::StageSelect); }
void TitleManager::RankingButton() { SceneChange::FadeCanvasGroup(SceneName::Ranking); }
void TitleManager::LevelSelectButton() { SceneChange::FadeCanvasGroup(SceneName::LevelSelect); }
void TitleManager::ChallengeSelectButton() { SceneChange::FadeCanvasGroup(SceneName::ChallengeSelect); }
void TitleManager::TrainingButton() { SceneChange::FadeCanvasGroup(SceneName::TrainingSelect); }
void TitleManager::OffLineBattle() { SceneChange::FadeCanvasGroup(SceneName::OffLineBattleSetting); }
void TitleManager::PlayDataButton() { SceneChange::FadeCanvasGroup(SceneName::PlayData); }

void TitleManager::RacketSelectButton() {
  RacketSelectManager::BackSceneSet(SceneName::Title);
  SceneChange::FadeCanvasGroup(SceneName::RacketSelect);
}

void TitleManager::TutorialMove() { StartTutorialAt(0); }

void TitleManager::TutorialSelectMove(int number) {
  TutorialCheck::OnceTutorial = true;
  StartTutorialAt(number);
}

// Setting TutorialPlay stops OfferNextStep from offering the tutorial on the next visit.
void TitleManager::TutorialSkip() const {
  SaveData::TutorialPlay = 1;
  TutorialCheck::SendTutorialNumber(TutorialCheck::kSkipped);
  DialogOpenClose::Dismiss(*tutorialDialog);
}

void TitleManager::UpdateDialogOpenCheck(int open, const std::string& openAppVer, const std::string& contentsSt_jp,
                                         const std::string& contentSt_en, const std::string& contentSt_ch) {
  const std::string version = Device::AppVersion();
  if (!Instance || open == 0 || version != openAppVer) return;
  // Recording the version here keeps these notes from appearing once the tutorial has been played.
  if (SaveData::TutorialPlay == 0) {
    SaveData::UpdateContentsVer = version;
    return;
  }
  const std::string announced = SaveData::UpdateContentsVer;
  // AppDifferenceCheck is false for an empty string, so a player with no recorded version is let
  // through separately. With "1.2" recorded, running "1.3" shows the notes, and running "1.2" does
  // not.
  if (!announced.empty() && !AppCheck::AppDifferenceCheck(version, announced)) return;
  Instance->updateContentsText->SetText(Language::Pick(contentsSt_jp, contentSt_en, contentSt_ch));
  // Told once it is seen: the settings come again with the next visit of the title.
  DialogQueue::Enqueue(DialogQueue::Turn::WhatsNew, Instance->updateContentsDialog, /*stacked=*/false,
                       [version] { SaveData::UpdateContentsVer = version; });
}

// The user id is copied before the wipe and put back before saving. FollowStore comes last, so
// that it works from the reset values.
void TitleManager::AllReset() const {
  const std::string userId = SaveData::GenerateId;
  Store::DeleteAll();
  SaveData::GenerateId = userId;
  Store::Save();
  FollowStore();
}

// Outside the title Instance is empty and the racket on show is skipped; the other settings are
// still applied.
void TitleManager::FollowStore() {
  RacketModelManager::Initialize();
  if (Instance) Instance->ShowPlayerRacket();
  Language::SetLanguage();
  Language::SetDefaultCountry();
  SoundManager::ConfigSet();
  LifeManager::AwakeLifeCheck();
}

// A dialog already playing out does not count as open, so a back key pressed at that moment brings
// it back.
void TitleManager::BackEndDialog() const {
  if (DialogOpenClose::IsOpen(*exitDialog)) {
    DialogOpenClose::Dismiss(*exitDialog);
  } else {
    DialogOpenClose::Show(*exitDialog);
  }
}
