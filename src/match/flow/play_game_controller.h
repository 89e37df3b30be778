#pragma once

#include "match/flow/match_controller_base.h"

class CoinEmergenceSet;
class ContinueOffer;
class EnemyRacket;
class GimickManager;
class OperationMonitor;
class PointManager;
class RacketOpenDialog;
class ScoreBoard;
class StartPanel;

enum class MatchMode { Stage, CpuBattle, Challenge, WorldTour };

/// Runs a match against the computer. The menus set the statics before they load its scene.
class PlayGameController : public MatchControllerBase {
 public:
  static inline bool GimmickGame = false;  ///< A challenge, or a stage on a gimmick table.
  static inline int GimmickNumber = 0;     ///< A ChallengeSelectManager::GimmickType; 0 is the plain table.
  static inline int GimmickLevel = 0;      ///< The challenge's level, 0 to 4.
  static inline int WinSetPoint = 11;      ///< Points that win a game of a stage or a computer battle.
  static inline int SetCount = 3;          ///< Games in such a match.
  static inline int TableColorNumber = 0;  ///< The table's look: one for each league.

  /// What the flags add up to.
  static MatchMode Mode();

  /// The ladder and the challenges are always one game to 11.
  struct Rules {
    int points = 11, games = 1;
  };
  static Rules MatchRules();

  Ref<EnemyRacket> enemy;
  Ref<GimickManager> gimmickManager;
  Ref<CoinEmergenceSet> coinEmergenceSet;
  Ref<OperationMonitor> operationMonitor;
  Ref<ScoreBoard> scoreBoard;
  Ref<StartPanel> startPanel;
  Ref<ContinueOffer> continueDialog;
  Ref<RacketOpenDialog> racketOpenDialog;
  Ref<Node> stageTutorialDialog, newWorldOpenDialog;
  /// The offer of coins on the table for a video, and the word that they are there.
  Ref<Node> videoDialog, videoEndDialog;

  void Start() override;
  void ServeHit() override;

  /// The coin video has been watched.
  void GetReward();

  /// Offers to continue the lost stage.
  void ContinueCheck();
  void Continue(bool videoContinue);
  void ContinueCancel();

  /// The next stage, or the next opponent.
  void NextLevelButton();
  /// The same match again.
  void SceneReset();
  /// Back to the screen on which this match was chosen. A match that is still running is posted as quit.
  void SelectButton();
  /// To be called when a dialog over the result has closed: the news of the second league waits for that, and comes
  /// with each result until the player has seen it.
  void DialogCloseNextCheck();

 private:
  RacketBase& Opponent() const override;
  void StartSet() override;
  void GameReset() override;
  void PrepareServe() override;
  void Result() override;
  void SendResult() const override;

  Routine StatusCheckEnd();
  PointManager& Scoring() const;

  int continueCheck = 0;  ///< Continues offered in this match.
};
