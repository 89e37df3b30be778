#pragma once

#include "engine/scene/component.h"
#include "menus/rule_presets.h"

class InfiniteScroll;
class InfiniteScrollRacketSet;
class Label;
class RacketStatusCheck;

/// The screen on which two players choose their rackets, the table and the rules. The choices last for the whole run.
class OffLineBattleSettingManager : public Component {
 public:
  static constexpr auto& scoreNumbers = kRulePresets;

  static inline bool FirstServeIsPlayer1 = true;
  static inline int Player1Racket = 0, Player2Racket = 0;  ///< Indices into MstData::RacketMsts.
  static inline int SelectScoreNumber = 0;                 ///< An index into `scoreNumbers`.
  static inline int GimmickNumber = 0;

  /// One player's end of the screen.
  struct Side {
    Ref<InfiniteScrollRacketSet> racketScroll;
    Ref<RacketStatusCheck> status;
    Ref<Label> racketNameText;
    Ref<Node> readyButton;
    /// Shown while the player is ready: a button in the place of the other, and a cover over the rackets.
    Ref<Node> cancelButton, nonTouchFilter;
    bool ready = false;
  };

  Side player1, player2;
  Ref<Node> serverRotationParent;  ///< The arrow that points at the first server.
  Ref<InfiniteScroll> scoreInfinitScroll, gimmickInfinitScroll;

  void Start() override;

  void FirstServerChenge();
  void ScoreChenge(bool up);
  void GimmickChange(bool up);
  /// Makes that player ready, or no longer so. The match starts when both are.
  void Ready(bool isPlayer1);
  static void Title();
  /// Takes that racket as the player's choice, and shows its name and stats.
  void ParameterChenge(bool isPlayer1, int racketNumber);

 private:
  void TurnArrow() const;
  static void WriteRules();
};
