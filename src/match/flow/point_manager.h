#pragma once

#include "match/flow/point_manager_base.h"

class PlayGameController;

/// The score of a match against the computer: a win earns the mode's progress, and a lost stage may be continued.
class PointManager : public PointManagerBase {
 public:
  Ref<PlayGameController> gameController;

  /// Takes the lost match back to deuce in its deciding game.
  void Continue();
  /// Lets the loss stand.
  void ContinueCancel() { PointManagerBase::LoseResult(); }

 private:
  void WinResult() override;
  void LoseResult() override;
  void StageResult() const;
  void WorldRunkingResult() const;
};
