#pragma once

#include <vector>

#include "engine/scene/node.h"

class Label;
class TrainingGameController;

/// Judges the player's tries at each step of the tutorial. It is shown only while the player practises.
class TutorialCheck : public Component {
 public:
  enum class TutorialMenu { Move, Hit, Smash, Curve, Cut, Stop, Serve };

  static inline bool OnceTutorial = false;     ///< A single step was chosen on the title screen.
  static inline bool OnceTutorialEnd = false;  ///< That step has ended.
  static inline bool ServeTutorial = false;    ///< The serve step runs, so the player serves.

  static constexpr int kStepCount = 7;
  /// The successes that complete a step. One is enough to go on.
  static constexpr int kGoal = 3;
  static constexpr int kSkipped = -1;
  static constexpr float kPopUpTime = 0.8f;

  static TutorialMenu Step();
  /// Records how far the player has come, pays for it and tells the server; each number counts only once.
  static void SendTutorialNumber(int tutorialNumber, bool coinAdd = false, int addNumber = 0, Ref<Node> activeObje = {},
                                 Ref<Label> getText = {});

  Ref<TrainingGameController> trainingGameController;
  Ref<Label> countText;
  /// Praise and consolation, of which one is picked each time.
  std::vector<Ref<Node>> addCheckUIs, missCheckUIs;

  /// Successes in this step; in the first, whole seconds of moving.
  int Count() const { return count; }
  bool IsComplete() const { return overClearCheck; }

  /// Goes on to the next step, or back to the title after a single one.
  void TutorialNextSkip();
  /// At the end of each rally.
  void TutorialMiss();

  void OnEnable() override;
  void Update() override;

 private:
  static void TutorialCoinAdd(int addNumber, Ref<Node> activeObje, Ref<Label> getText);

  void MoveCheck();
  void ShotCheck();
  bool IsTaughtStroke() const;
  void SetCount(int successes);
  /// Praises a success.
  void CountAddCheck();
  Routine PopUp(Ref<Node> popUp);

  int count = 0;
  float moveTime = 0;
  Vec3 oldPosition;
  bool addCheck = false;  ///< This rally's shot has been counted.
  /// The ball has taken a cut since the last success; the cut itself is spent when the ball lands.
  bool cutPowerCheck = false;
  bool overClearCheck = false;
};

/// Takes the notice of a tutorial reward away again.
class TutorialCoinGet : public Component {
 public:
  static constexpr float activeOffTime = 2.5f;

  void OnEnable() override;
};
