#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

class Image;
class Label;
class RowHighlight;
struct StageMst;

/// The index of the opponent whose flag, racket and stats a stage shows. A drill borrows the first one's.
int ShownOpponent(const StageMst& stage);

/// A row of the stage list.
class StageSelectNode : public Component {
 public:
  void SelectNodeSet(const StageMst& stage, Sprite picture, bool isSelected);
  void NodeUpdate(int selectStageID);

  Ref<RowHighlight> highlight;
  Ref<Label> stageNumberText;
  Ref<Image> tabelImage, countryImage;
  /// The marks of a stage that is still to be won, and of one that has been.
  Ref<Node> nextUI, clearUI;
  /// Tells that the stage earns a racket.
  Ref<Node> racketOpenImage;

 private:
  int stageID = -1;
};
