#pragma once

#include <string>

/// One stage of the course. A field that does not apply to its type is -1.
struct StageMst {
  enum class StageType { NormalStage, GimmickStage, TrainingStage };

  int stageID = 0;  ///< Its index in MstData::StageMsts; the player sees one more.
  StageType stageType = StageType::NormalStage;
  int stageNumber = 0;   ///< The gimmick table 1 to 7, or the drill 0 to 3.
  int enemyNumber = -1;  ///< An index into MstData::EnemyMsts.
  int score = 0;         ///< Points that win a game, or the drill's target.
  int set = -1;          ///< Games in the match.
  int trainingLevel = -1;
  int trainingTime = -1;  ///< Seconds.

  static inline int StageNum = 0;            ///< The stage being played, counted from 1.
  static inline bool TrainingStage = false;  ///< The stage being played is a drill.

  /// The stage's name, as the list, the start panel and the result show it. It is the same in every language.
  static std::string Title(int number);
  /// Records the stage being played as the highest cleared, unless a higher one is.
  static void StageMaxClearCheck();

  bool operator==(const StageMst&) const = default;
};
