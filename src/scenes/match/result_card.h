#pragma once

#include "match/result/result.h"
#include "scenes/kit/dialog.h"
#include "scenes/match/contender.h"

/// Adds a hidden result of that kind over the whole canvas. Its views are made with `ResultCard`.
template <std::derived_from<Result> Kind>
Kind& AddResult(Node& canvas) {
  Node& node = Fill(AddNode(canvas, "result"));
  node.Hide();
  return node.Add<Kind>();
}

/// One view of a result: a dialog with a large heading, its jingle, the result's label and, for a win, confetti.
/// Scores and buttons are added to it from the top down.
class ResultCard : public Dialog {
 public:
  /// How long the card is left to be read before anything may cover it.
  static constexpr float kReadingTime = 1.6f;

  /// With `alwaysCheers` the lose view celebrates too, since the other side is a person.
  ResultCard(Result& result, bool win, Caption heading, bool alwaysCheers = false);

  /// A row for each side with its points in each game.
  void AddScores(const Contender& player, const Contender& enemy, int games);
  /// The buttons that follow share a column, which appears once the scores have.
  Node& BeginButtons();
  /// For a win: the video that may be offered for a few coins, and the dialog that confirms them.
  void AddVideoOffer();

 private:
  Result& result;
  Result::View& view;
};

/// A layer for dialogs that follow a result, such as the review prompts. It holds them back until the result has been
/// read and no child of `prizes` is showing, and whenever the player is on the way out or an ad lies over the scene.
Node& AddAfterword(Node& canvas, Result& result, Ref<Node> prizes = {});
