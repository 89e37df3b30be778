/*
 * Maps a moving window of rows onto a fixed set of nodes. Recycle places and fills a slot only
 * when its row changes, so the rows that Reset forgets are all filled at the next Recycle.
 */
#include "menus/list/row_recycler.h"

#include "engine/ui/scroll_view.h"

namespace {

constexpr int kNoRow = -1;

}  // namespace

void RowRecycler::Reset(int rows) {
  count = rows;
  track->size.y = count * view->rowPitch;
  rowInSlot.assign(slots.size(), kNoRow);
  for (const Ref<Node>& slot : slots) slot->Hide();
}

int RowRecycler::CentredRow() const { return static_cast<int>(std::lround((1 - view->Position()) * (count - 1))); }

void RowRecycler::CentreOn(float row) { view->SetPosition(count > 1 ? 1 - row / (count - 1) : 1); }

void RowRecycler::GlideTo(int row) { view->GlideTo(row * view->rowPitch); }

void RowRecycler::Recycle() {
  const int shown = std::min(static_cast<int>(slots.size()), count);
  const int first = std::clamp(CentredRow() - rowsAbove, 0, count - shown);
  for (int row = first; row < first + shown; ++row) {
    // Neighbouring rows get different slots, and a row keeps its slot while it is in view: with 5
    // slots, going from rows 3-7 to rows 4-8 refills only slot 3.
    const int slot = row % shown;
    if (std::exchange(rowInSlot[slot], row) == row) continue;
    slots[slot]->localPosition.y = track->size.y / 2 - (row + 0.5f) * view->rowPitch;
    fill(slot, row);
    slots[slot]->Show();
  }
}

void RowRecycler::Refill() {
  for (int slot = 0; slot < std::ssize(slots); ++slot) {
    if (rowInSlot[slot] != kNoRow) fill(slot, rowInSlot[slot]);
  }
}
