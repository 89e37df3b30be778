#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

class LifeUseAnim;
class OpponentPreview;
class RowRecycler;
class StageJumpPanel;
class StageSelectNode;

/// Runs the stage list: every stage up to the next one to play, the newest on top. The centred one is selected, and
/// starting it costs a life.
class StageSelectManager : public Component {
 public:
  /// The stages between two jump buttons, and the stages that one skip passes.
  static constexpr int selectCountNumber = 100, skipCount = 100;

  void BattleStartButton();
  void SkipScroll(bool upSkip);
  /// Scrolls to the stage with that id and closes the jump panel.
  void SelectScroll(int selectNumber);
  static void RacketSelectButton();
  static void TitleButton();

  int SelectStageID() const { return selectStageID; }

  void Start() override;
  void Update() override;

  Ref<RowRecycler> list;
  /// One for each of the list's slots.
  std::vector<Ref<StageSelectNode>> stageSelectNodes;
  /// The pictures of the gimmick tables and of the drills, by a stage's `stageNumber`.
  std::function<Sprite(int)> tableImages, trainingImages;
  Ref<OpponentPreview> preview;
  Ref<StageJumpPanel> jumpPanel;
  /// Makes the jump button for a stage's id.
  Template<Node, int> scrollSelectNodeOriginal;
  /// Where those go.
  Ref<Node> scrollSelectParent;
  Ref<Node> skipButtons;
  Ref<Node> touchFilter, tutorialDialog, lifeShopDialog;
  Ref<LifeUseAnim> lifeAnim;

 private:
  void Instantiate();
  void FillRow(int slot, int row);
  /// Turns a stage's id into its row, and a row into its stage's id.
  int Flipped(int index) const;
  void ScrollTo(int stageID);
  void AdvanceScroll();
  void SelectCentredStage();
  Routine LifeUseWait();

  int selectStageID = 0;
  /// While an animated scroll runs, nothing is selected or started.
  bool skipScroll = false;
  float skipTime = 0;
  /// In rows.
  float scrollStartValue = 0, scrollEndValue = 0;
};
