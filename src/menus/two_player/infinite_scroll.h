#pragma once

#include "engine/scene/component.h"

/// A ring of entries behind a window, which a button turns by one. The entries are its node's children, in order, and
/// each is as tall as the node.
class InfiniteScroll : public Component {
 public:
  void Initialize(int startNumber);
  /// Up brings the next entry. A press during a move is ignored.
  void ButtonMoveHeight(bool up);
  /// The entry that is in the window, or on its way there.
  int Selected() const { return selected; }

  void Update() override;

 private:
  void PlaceEntries() const;

  int selected = 0;
  float wayLeft = 0;  ///< How far above the window that entry still is, in entries.
};
