#pragma once

#include <vector>

#include "match/flow/game_controller_base.h"

class ContinueOffer;
class EnemyRacket;
class Label;
class OperationMonitor;
class RacketOpenDialog;
class StartPanel;
class TrainingCheck;
class TutorialCheck;

/// Runs one timed drill, or the tutorial. The menus set the statics before they load its scene.
class TrainingGameController : public GameControllerBase {
 public:
  enum class TrainingMenu { Break, Snipeing, Spin, Rally, Smash, Ring, Tutorial };

  static inline int trainingLevel = 0;   ///< 0 easy to 2 hard.
  static inline float MaxTime = 30;      ///< Seconds.
  static inline int ClearCount = 0;      ///< The score that clears the drill.
  static inline int trainingCost = 0;    ///< Points that another try at a free drill costs.
  static inline int sendTrainingID = 0;  ///< A free drill's number in the history, 1 to 12.
  static inline int TutorialNumber = 0;  ///< The tutorial's current step, 0 to 6; then 7 for its closing dialog.

  // A continue loads the scene again, so what it needs to remember is static too.
  static inline int CointinueCount = 0;         ///< Continues asked for in this drill.
  static inline bool UseContinueCheck = false;  ///< The next scene goes on with this drill.
  static inline int ContinuePoint = 0;          ///< The score that it goes on from.

  static constexpr float kCountdownTime = 4;
  /// From putting the ball back to the next feed.
  static constexpr float intervalTime = 0.8f;

  TrainingGameController();

  const TrainingMenu menu;
  bool ballServe = false;    ///< A ball that the computer fed is in play.
  bool trainingEnd = false;  ///< The result is final.
  float time = 0;            ///< Seconds left.

  Ref<EnemyRacket> enemy;
  Ref<OperationMonitor> operationMonitor;

  // Only a drill has these.
  Ref<TrainingCheck> trainingCheck;
  Ref<StartPanel> stageContensCheck;
  Ref<Node> startCount;
  Ref<Label> trainingHintText, timeText, clearCheckText, continueText;
  Ref<ContinueOffer> continueDialog;
  Ref<RacketOpenDialog> racketOpenDialog;
  Ref<Node> notEnoughPoints;

  // Only the tutorial has these.
  Ref<TutorialCheck> tutorialCheck;
  Ref<Node> tutorialDialog, tutorialDemoObje, tutorialUIParent, coinGetNotice;
  std::vector<Ref<Node>> tutorialDialogs;  ///< One for each step, and the closing one.
  Ref<Label> coinGetText;

  void Awake() override { Training = true; }
  void Start() override;
  void Update() override;
  bool ServerIsPlayer() const override;
  Routine RallyEnd(bool /*let*/, Action /*judgeAnim*/) override { return BallServeSet(); }
  void PauseButton() override;

  /// Puts the rackets and the ball back for a new rally.
  void StartSet();
  /// What follows a rally: the next feed, or the result.
  Routine BallServeSet();
  /// Shows a new score. One that reaches the target ends the drill, which is judged when the rally is over.
  void ClearCountAdd(int count);
  /// Gives up the time that is left, and resumes.
  void TrainingEnd();

  void Continue(bool videoContinue);
  void ContinueCancel();
  /// On to the stage list, whichever screen the drill was chosen on.
  void StageSelectButton();
  /// The same from the pause dialog: the drill is posted as quit.
  void PauseStageSelectButton();
  void NextLevelButton() { NextStage(); }
  /// The same stage again, for a life.
  void TrainingResetButton();
  /// The same free drill again, for a life and its points.
  void Retraining();

  /// Opens a step of the tutorial with its demo, and pays for the step before.
  void TutorialDialogDisplay(int number);
  /// Lets the player practise the step.
  void TutorialDialogCheck();
  void TutorialEndButton();
  /// Begins the step's rallies afresh, for whichever racket is `player`.
  void DemoPlay();
  /// Stops play and puts the rally back, or hands over to the player's practice.
  void DemoPause(bool on);

 private:
  void DrillSet();
  void TutorialSet();
  /// Shows the ball and the opponent in the steps that have them.
  void DemoCheck();
  void CountCheck();
  Routine CountEnd();
  void EndDrill();
  /// Judges the drill, once, if it has ended.
  void GameEndCheck();
  /// A player who resumes after a quit whose ad never closed plays on, and the drill is judged after all.
  void QuitStayed();

  void Result();
  void ClearCheck(bool clear);
  void ContinueCheck();
  void ResultAction();
  void SendResult() const;
  static void ForgetContinues();

  /// By how much continues have lowered `ClearCount`.
  static inline int continueRelief = 0;

  bool countEnd = false;     ///< The countdown is over.
  bool resultCheck = false;  ///< The drill has been judged, or quit.
  bool quitHeld = false;     ///< `resultCheck` is held by a quit that has not left yet.
};
