#pragma once

/// Runs one timed drill, or the tutorial. The menus set the statics before they load its scene.
class TrainingGameController {
 public:
  enum class TrainingMenu { Break, Snipeing, Spin, Rally, Smash, Ring, Tutorial };

  static inline int trainingLevel = 0;   ///< 0 easy to 2 hard.
  static inline float MaxTime = 30;      ///< Seconds.
  static inline int ClearCount = 0;      ///< The score that clears the drill.
  static inline int trainingCost = 0;    ///< Points that another try at a free drill costs.
  static inline int sendTrainingID = 0;  ///< A free drill's number in the history, 1 to 12.
  static inline int TutorialNumber = 0;  ///< The tutorial's current step, 0 to 6.
};
