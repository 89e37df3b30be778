#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Label;

/// The dialog that ends a match: a view for a win and one for a loss, each with the score of every game.
class Result : public Component {
 public:
  /// One side's points in one game, the mark behind them if that side won it, and the veil over a game not played.
  struct Cell {
    Ref<Label> points;
    Ref<Node> mark;
    Ref<Node> veil;
  };
  struct View {
    Ref<Node> root;
    Ref<Label> label;
    std::vector<Cell> player, enemy;  ///< One for each game that the match can have.
  };

  static constexpr int kVideoCoins = 5;

  View winUI, loseUI;
  Color winColor, losColor;  ///< Of the points that won a game, and of the others.
  Ref<Node> winNextLevelButton;
  Ref<Node> videoCheckButton, videoEndDialog;
  Ref<Label> needCoinText;

  /// Fills both views. A game that was not needed reads 0 to 0, with no mark, under its veil.
  void WriteSets(const std::vector<int>& playerPointList, const std::vector<int>& enemyPointList) const;
  virtual void ResultStart(bool winIsPlayer);
  /// The coins for the video that a win may offer.
  void GetReward() const;

 private:
  /// The line that says which match this was.
  virtual std::string Heading() const { return {}; }
  virtual bool HasNextLevel() const { return false; }
  void OfferVideo() const;
};

/// The result of a stage of the course, be it a match or a drill.
class StageResult : public Result {
 public:
  Ref<Label> scoreText, losScoreText;  ///< Only a drill has them.

  void ScoreWrite(bool winIsPlayer, const std::string& score) const;

 private:
  std::string Heading() const override;
  bool HasNextLevel() const override;
};

/// The result of a ladder match or a challenge.
class WorldTourResult : public Result {
 private:
  std::string Heading() const override;
  bool HasNextLevel() const override;
};
