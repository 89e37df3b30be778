#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

class ScrollView;

/// Shows a centring list of any length with a handful of row nodes: one that leaves the view comes back as another row.
/// Rows are counted from the top.
class RowRecycler : public Component {
 public:
  /// Gives the list this many rows, and has those in view filled anew.
  void Reset(int rows);
  int Count() const { return count; }

  /// The row nearest to the centre marker.
  int CentredRow() const;
  /// Moves there at once. A fraction lies between two rows.
  void CentreOn(float row);
  void GlideTo(int row);

  /// The row that a slot stands for now.
  int RowOf(int slot) const { return rowInSlot.at(slot); }
  /// Hands the rows that have come near the view to the slots of those that have left it.
  void Recycle();
  /// Fills the rows in view anew where they stand, for when what they show has changed.
  void Refill();

  Ref<ScrollView> view;
  /// Takes up the room of all rows in the view's content, and holds the slots.
  Ref<Node> track;
  /// Enough to fill the view at any position.
  std::vector<Ref<Node>> slots;
  /// How many rows above the centred one can be seen.
  int rowsAbove = 0;
  std::function<void(int slot, int row)> fill;

 private:
  int count = 0;
  std::vector<int> rowInSlot;
};
