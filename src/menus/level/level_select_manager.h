#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/node.h"

class Button;
class Label;
class LevelSelectManager;
class RowHighlight;

/// The button of one level, with the medals won there.
class LevelSelectNode : public Component {
 public:
  void LevelButtonSet(int level, bool lockCheck);
  /// Selects this level.
  void EnemySet() const;

  int battleLevel = 0;  ///< The opponent's index: one less than the level.
  Ref<LevelSelectManager> manager;
  Ref<Label> levelText;
  std::vector<Ref<Node>> medals;
  Ref<Node> lockImage;
  Ref<RowHighlight> highlight;
};

/// The screen on which the level and the rules of a computer battle are chosen.
class LevelSelectManager : public Component {
 public:
  static inline int difficulty = 0;       ///< 0 easy, 1 normal, 2 hard: also the colour of the medal at stake.
  static inline int pointsSetNumber = 0;  ///< The preset of points and games, 0 to 7.

  void EnemySet(int number);
  void EnemyTagNumberUpDown(bool up);
  void DifficultyUpDown(bool up);
  void PointSetUpDown(bool up);
  void BattleStart() const;
  static void RacketSelectButton();
  static void TitleButton();

  void Start() override;

  Template<LevelSelectNode> enemySelectOriginal;
  Ref<Node> enemySelectParent;
  Ref<Label> levelText, difficultyText, pointSetText, medalCountText, vsText;
  std::array<Color, 2> levelTextColors;  ///< For an open page and for a locked one.
  Ref<Node> lockParent;
  Ref<Label> openMedalCountText, remainingCountText;
  Ref<Button> startButton;
  Ref<Node> tutorialDialog;

 private:
  void Initialize();
  void EnemySelectButtonChange();
  void DifficultySelectSet() const;
  void PointsSet() const;
  bool IsLocked(int page) const;

  std::vector<Ref<LevelSelectNode>> enemySelectNodes;
  int tagNumber = 0;  ///< The page shown.
  int enemyNumber = 0;
  int medalCount = 0;
};
