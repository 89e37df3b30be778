#pragma once

#include <string>

#include "engine/scene/node.h"

class Label;
class RateDialogTitle;

/// Runs the title screen, the hub from which every mode is reached.
class TitleManager : public Component {
 public:
  /// Empty outside the title.
  static inline Ref<TitleManager> Instance;

  Ref<Node> tutorialDialog, worldTourMoveDialog, tutorialSelectDialog, settingDialog, exitDialog, updateContentsDialog;
  Ref<Label> updateContentsText;
  Ref<Node> damagedSaveDialog;
  Ref<Label> damagedSaveText, damagedSaveProgress, damagedSaveFile;
  Ref<RateDialogTitle> rateDialogTitle;
  Ref<Node> playerRacketModel;

  static void StageSelectButton();
  static void RankingButton();
  static void LevelSelectButton();
  static void ChallengeSelectButton();
  static void TrainingButton();
  static void OffLineBattle();
  static void RacketSelectButton();
  static void PlayDataButton();

  /// Plays the whole tutorial.
  static void TutorialMove();
  /// Plays one step of it, after which the list of steps opens again.
  static void TutorialSelectMove(int number);
  void TutorialSkip() const;

  /// Shows what is new, once per version and only when the server names the running one. A new player is spared it.
  static void UpdateDialogOpenCheck(int open, const std::string& openAppVer, const std::string& contentsSt_jp,
                                    const std::string& contentSt_en, const std::string& contentSt_ch);

  /// Tells the player, once a run, that the save was damaged, what of it was kept and where the damaged file lies,
  /// before any other dialog that the title opens on its own.
  void OpenDamagedSaveNotice() const;

  /// Wipes everything saved but the user id.
  void AllReset() const;
  /// For when the whole store has been replaced: makes the racket, language, sound and lives follow it, in any scene.
  static void FollowStore();

  /// The back key: opens the exit dialog, or closes it.
  void BackEndDialog() const;

  /// Forgets what the menus last told the play scenes.
  static void BattleSetReset();

  void Awake() override;
  void Start() override;

 private:
  void OfferNextStep() const;
  void CheckReview() const;
  void ShowPlayerRacket() const;

  Quat shakeHandTilt;
};
