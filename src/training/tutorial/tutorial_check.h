#pragma once

/// Judges the player's tries at each step of the tutorial.
class TutorialCheck {
 public:
  enum class TutorialMenu { Move, Hit, Smash, Curve, Cut, Stop, Serve };

  static inline bool OnceTutorial = false;     ///< A single step was chosen on the title screen.
  static inline bool OnceTutorialEnd = false;  ///< That step has ended.
  static inline bool ServeTutorial = false;    ///< The serve step runs, so the player serves.

  static constexpr int kSkipped = -1;
  /// Records how far the player has come and tells the server. False for a step that was reached before.
  static bool SendTutorialNumber(int tutorialNumber);
};
