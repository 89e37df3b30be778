/*
 * Turns the dialog half round when player 2 wins, and hides its buttons until a delay after the
 * result appears.
 */
#include "match/two_player/off_line_battle_result.h"

#include "engine/scene/node.h"

namespace {
constexpr float kButtonDelay = 2;
}  // namespace

void OffLineBattleResult::ResultStart(bool winIsPlayer) {
  GetNode().SetLocalEuler({0, 0, winIsPlayer ? 0 : 180});
  Result::ResultStart(winIsPlayer);
  for (const Ref<Node>& buttons : bt) {
    buttons->Hide();
    After(kButtonDelay, [buttons] { buttons->Show(); });
  }
}
