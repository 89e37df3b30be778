#pragma once

#include "match/result/result.h"

/// The result of a two-player match, turned to face the winner. Its lose view is that of player 2's win.
class OffLineBattleResult : public Result {
 public:
  /// The buttons, which wait until fingers that were still playing have left the screen.
  std::vector<Ref<Node>> bt;

  void ResultStart(bool winIsPlayer) override;
};
