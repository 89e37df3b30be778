#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

class Label;
class OpponentPreview;
class Ranking;
class RowRecycler;

/// Runs the world ranking: shows one of its two leagues and starts a match against the selected opponent.
class RankingManager : public Component {
 public:
  /// The opponent of the row that was selected last. A locked row leaves it alone.
  static inline int vsNumber = 0;

  static void BattleStart();
  static void RacketSelect();
  static void TitleButton();
  /// Switches to the other league.
  void ModeChange();
  /// Shows the player's new name and flag, and leaves the list where the player has put it.
  void UserSettingChanged() const;

  void Start() override;
  void Update() override;

  Ref<RowRecycler> list;
  /// One for each of the list's slots.
  std::vector<Ref<Ranking>> rankingNodeList;
  Ref<OpponentPreview> preview;
  /// Names the opponent that the start button leads to.
  Ref<Label> vsText;
  Ref<Node> rankingTutorialDialog, userSettingDialog;
  /// What stands for the second league while it is closed, and the switch once it is open.
  std::array<Ref<Node>, 2> modeChangeObjes;
  /// Tells the screen which league's colours to wear.
  Event<int> onLeagueShown;

 private:
  void Initialize();
  void WorldChangeAction();
  /// Fills the list anew and centres it on the player.
  void RankingSet();
  int League() const { return strongMode ? 1 : 0; }

  bool strongMode = false;  ///< The second league is shown.
  int namedOpponent = -1;
};
