#pragma once

#include "engine/scene/component.h"
#include "menus/ranking/ladder.h"

class Image;
class Label;
class OpponentPreview;
class RowHighlight;

/// A row of the world ranking.
class Ranking : public Component {
 public:
  void RankingInitialize(int row, const Rung& standing, bool isCentred);
  /// The centred row shows itself on the preview, and unless it is locked becomes the selection.
  void RankingNodeUpdate(int centredRow, OpponentPreview& preview);

  Ref<RowHighlight> highlight;
  Ref<Label> rankingNumberText, nameText;
  Ref<Image> countryImage;
  Ref<Node> selectLock, RacketOpenImage;
  /// The marks of the player's own row and of the next opponent to beat.
  Ref<Node> playerMark, nextMark;

 private:
  bool SelectOn() const { return rung.canFight || rung.isPlayer; }

  int index = -1;
  Rung rung;
};
