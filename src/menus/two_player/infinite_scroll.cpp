/*
 * Turns a ring of entries by changing the selection at once and then letting the offset run down
 * to zero, one frame at a time.
 */
#include "menus/two_player/infinite_scroll.h"

#include "engine/scene/node.h"

namespace {
/// In entries a second.
constexpr float kButtonMoveSpeed = 20;
}  // namespace

void InfiniteScroll::Initialize(int startNumber) {
  selected = startNumber;
  PlaceEntries();
}

void InfiniteScroll::ButtonMoveHeight(bool up) {
  if (wayLeft != 0) return;
  const int count = static_cast<int>(GetNode().Children().size());
  // Going down adds count - 1 rather than subtracting 1, which keeps the remainder from turning
  // negative at entry 0.
  selected = (selected + (up ? 1 : count - 1)) % count;
  wayLeft = up ? 1 : -1;
}

void InfiniteScroll::Update() {
  if (wayLeft == 0) return;
  wayLeft = MoveTowards(wayLeft, 0, Time::Delta() * kButtonMoveSpeed);
  PlaceEntries();
}

void InfiniteScroll::PlaceEntries() const {
  const auto& entries = GetNode().Children();
  for (int i = 0; i < std::ssize(entries); ++i) {
    // The remainder takes the shorter way round: with 5 entries and 4 selected, entry 0 is at -4,
    // which becomes 1.
    const float above = std::remainder(static_cast<float>(i - selected) + wayLeft, static_cast<float>(entries.size()));
    entries[i]->localPosition.y = above * GetNode().size.y;
    entries[i]->SetActive(std::abs(above) < 1);
  }
}
