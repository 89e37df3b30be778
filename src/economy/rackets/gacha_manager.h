#pragma once

#include <string>

#include "economy/rackets/rarity.h"
#include "engine/scene/node.h"

class Label;
class RacketSelectManager;
class Scrollbar;
struct RacketModelData;

/// One row of the odds list.
class GachaPercentNode : public Component {
 public:
  void PercentSet(const std::string& name, const std::string& percent);

  Ref<Label> nameText, percentText;
};

/// The sounds that the draw's animation calls for.
struct GachaSound {
  static void BoxMoveSE();
  static void BoxOpenSe();
};

/// Turns coins into rackets: a draw wins a new one, or raises one that is owned by a level.
class GachaManager : public Component {
 public:
  static constexpr float kAnimationSeconds = 3.1f;

  /// The indices of the rackets that a draw can bring: those below the level cap and, the first time, only the rarest.
  static std::vector<int> GachaContents();
  /// The chance of each racket in a pool of that size, such as "3.333%".
  static std::string PercentText(int poolSize);

  void GachaPlayDialogOn();
  void GachaPlayDialogOff();
  /// Pays, stores the prize and only then begins to show it.
  void GachaStart();
  void GahcaOneMore();
  void GachaSkip();
  /// Fills the odds list and opens it.
  void PercentCheck();
  void PercentCheckDialogOn();
  void PercentCheckDialogOff();
  void GachaResultDialogOn();
  void GachaResultDialogOff();

  void Awake() override { GachaPlayCheck(); }

  /// May be empty.
  Ref<RacketSelectManager> racketSelectManager;
  Ref<Node> gachaButton, gachaOneMoreButton, skipButton;
  std::vector<Ref<Label>> useCoinTexts;
  Ref<Node> gachaPlayDiaog, firstDrawNote, notEnoughDialog;

  Ref<Node> percentcheckDiaog, percentParent;
  /// Takes the racket's index.
  Template<GachaPercentNode, int> percentNodeOriginal;
  Ref<Scrollbar> percentScrollbar;

  Ref<Node> gachaAnimation, animationRacketParent;
  RaritySet rarityAnimations;

  Ref<Node> gachaResultDialog, resultRacketParent;
  Ref<Label> resultTitleText, getRacketNameText;
  LevelStars levelStars;
  RaritySet rarityEffects;

 private:
  void GachaPlayCheck();
  void LimitShortcuts();
  void RacketLevelUp(const RacketModelData& racket);
  void NewRacketGet(const RacketModelData& racket);
  /// Plays the animation that leads to the result.
  void GachaResult(int racketNumber);
  void ResultAction(int racketNumber);
  /// Shows the prize in the collection behind the result.
  void RacketSelectAction(int racketNumber) const;
  void PercentCalculation();

  /// The scene's back action, while the back key skips the animation.
  Action managerBackAction;
  int skipRacketNumber = 0;
  RoutineHandle col;
};
