#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Label;

/// The panel that says what is about to be played. Play starts when it is tapped.
class StartPanel : public Component {
 public:
  Ref<Label> title;
  Ref<Node> tapUi;  ///< Asks for the tap, after a while.

  /// Fills the panel and shows it.
  void Open(Action onTap);
  void EndAction();

 private:
  virtual void Write() const = 0;
  Routine TapUIActive() const;

  Action action;
};

/// Introduces the opponent of a ladder match, or the level and rules of a computer battle or a challenge.
class EnemyStatusCheck : public StartPanel {
 public:
  Ref<Label> nameText, rankText, levelText;  ///< A challenge has no rank.

 private:
  void Write() const override;
  void WriteCpuBattle() const;
  void WriteChallenge() const;
  void WriteWorldTour() const;
};

/// Gives the conditions of the stage being played: a match's points, games and opponent, or a drill's target, time and
/// level.
class StageContensCheck : public StartPanel {
 public:
  Ref<Label> scoreText, setText, levelText;  ///< For a drill, the second line is its time.

 private:
  void Write() const override;
};
