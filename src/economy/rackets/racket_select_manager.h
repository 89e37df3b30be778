#pragma once

#include <string>

#include "data/racket_model_data.h"
#include "economy/rackets/rarity.h"
#include "engine/scene/node.h"
#include "shell/navigation/scene_name.h"

class Box;
class CheckModelMove;
class Label;
class RacketSelectParameter;
class Scrollbar;

/// Runs the racket collection: the list, the preview and details of the racket at its centre, and equipping.
class RacketSelectManager : public Component {
 public:
  /// One stat: its base value, and behind that its value at the racket's level.
  struct Meter {
    float RacketRanks::*stat;
    Ref<Box> base, levelled;
  };

  /// Names the scene that the back button returns to. A menu calls it before it opens the collection.
  static void BackSceneSet(SceneName sceneName) { BackScene = NameOf(sceneName); }
  static void TitleButton();

  /// Equips the racket whose details are shown, or tells why it cannot.
  void Select();
  void NonRacketSelectDialogOn();
  void NonRacketSelectDialogOff();
  void NonGachaRacketSelectDialogOn();
  void NonGachaRacketSelectDialogOff();

  /// Shows a racket's details and model, or a mystery if it is not owned, and makes `Select` act on it.
  void RacketSelect(int number);
  /// Does the same, and brings the racket's row to the centre.
  void TouchScrollSet(int number);
  bool TouchScroll() const { return touchScroll; }

  /// Brings a row up to date with the save.
  void RacketSelectSet(int number);
  void RacketCountCheck();

  void Start() override;
  void Update() override;

  /// Takes the racket's index.
  Template<RacketSelectParameter, int> racketNodeOriginal;
  Ref<Node> nodeParent;
  Ref<Scrollbar> scrollbar;
  Ref<CheckModelMove> checkModelMove;
  Ref<Label> haveRacketCountText, nameText;
  Ref<Node> starParent;
  LevelStars stars;
  std::vector<Meter> meters;
  std::vector<Ref<Node>> locks;
  RaritySet rarityIcons;
  Ref<Node> nonRacketSelectDialog, nonGachaRacketSelectDialog;
  /// The automatic scroll takes the inverse of this in seconds.
  float scrollSpeed = 1;

 private:
  void SelectAction();
  void MarkEquipped(int number);
  void TextWrite(const RacketModelData& racket);
  void ModelCheck(int number, bool have);
  void AdvanceScroll();

  static inline std::string BackScene{NameOf(SceneName::Title)};

  std::vector<Ref<RacketSelectParameter>> nodeClones;
  /// The racket whose details are shown, and whether it is not owned.
  int racketNumber = 0;
  bool nonRacketSet = false;
  /// The racket in the preview, and whether it is there in its colours.
  int racketSelectNumber = -1;
  bool previewOwned = false;
  /// The full scale of each meter.
  RacketRanks maxRanks{};
  bool touchScroll = false;
  float scrollTime = 0, scrollStartvalue = 0, scrollEndvalue = 0;
};
