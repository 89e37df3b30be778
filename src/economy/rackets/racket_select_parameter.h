#pragma once

#include "engine/scene/component.h"

class Image;
class Label;
class RacketSelectManager;
class RowHighlight;

/// One row of the racket collection. It slides out and shows its racket's details when it reaches the centre.
class RacketSelectParameter : public Component {
 public:
  /// A tap on the row.
  void RacketSelectButton();
  /// Shows the racket's name and level, or how it is won.
  void Refresh(bool owned);
  /// The manager calls this in every frame.
  void CentreCheck();

  Ref<RacketSelectManager> manager;
  /// The racket's index.
  int number = 0;
  /// The mark of the equipped racket.
  Ref<Node> selectOn;
  Ref<Image> racketImage;
  Ref<Node> details, lockImage, worldLock, stageLock, gachaLock;
  Ref<Label> levelText, worldOpenRankText, stageOpenRackText;
  /// The list's centre marker.
  Ref<Node> canvasFrame;
  Ref<Node> nodeParent;
  Ref<RowHighlight> highlight;

 private:
  void ShowLockReason();

  /// The racket is owned.
  bool setOn = false;
  /// The row is at the centre.
  bool setRacket = false;
};
