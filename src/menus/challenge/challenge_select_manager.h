#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

class Label;
class PointCost;
class RowHighlight;
class RowRecycler;

/// The card of one gimmick table in the list.
class ChallengeSelectNode : public Component {
 public:
  int gimmickNumber = 1;
  /// Shows the table of that number.
  std::function<void(int)> NodeSet;
  Ref<RowHighlight> highlight;
};

/// The screen on which a gimmick table and a level are chosen for a challenge.
class ChallengeSelectManager : public Component {
 public:
  /// 0 is the plain table.
  enum GimmickType { Hole = 1, Slide, ForeHole, Slope, Hit, Move, FallOut };
  /// In points, by level; the same for every table.
  static constexpr std::array ChallengeCost{10, 20, 30, 40, 50};

  void GimmickLevelChange(int level);
  /// Pays for the chosen challenge and starts it.
  void GimmickSelect() const;
  static void RacketSelect();
  static void TitleButton();

  void Start() override;
  void Update() override;

  Ref<RowRecycler> list;
  /// One for each slot of the list.
  std::vector<Ref<ChallengeSelectNode>> nodes;
  Ref<Label> challengeDetailTitle, challengeDetailText, vsText;
  Ref<PointCost> cost;
  Ref<Node> coinNotEnoughDialog;

 private:
  void PlayCheck() const;
  int Opponent() const;

  int selectNumber = Hole;
  int gimmickLevel = 0;
};
