#pragma once

#include <optional>

#include "engine/scene/component.h"

class Animator;

/// The panel of buttons that jump through a long stage list, and the button that opens it. That button comes out while
/// the player moves through the list and leaves again when the list has rested.
class StageJumpPanel : public Component {
 public:
  /// To be called in every frame.
  void Follow(int selectStageID);
  /// Opens the panel, or closes it.
  void SelectScrollActive();
  /// Closes the panel once a jump has been chosen.
  void Close() { StartRoutine(ScrollActiveOff()); }

  /// Holds the button. A list that is too short for jumps hides it.
  Ref<Node> scrollButtonParent;
  Ref<Node> scrollButtons, scrollFilter;
  Ref<Animator> scrollMoveAnim;

 private:
  void ScrollCheck(bool check, bool nonOffMove);
  Routine ScrollActiveOff();

  bool scrollSelecting = false;  ///< The panel is open.
  bool scrollChekc = false;      ///< The button is out.
  float nonscrollTime = 0;
  std::optional<int> oldSelectStageID;
};
