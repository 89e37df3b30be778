#pragma once

#include "engine/core/event.h"

/// The player's wait for a full-screen ad: the loading overlay, the locked back key, and a time limit on both.
/// The placements share the overlay and the lock; whichever finishes first lets go of them.
class AdWait {
 public:
  /// Blocks the screen and starts the count.
  void Begin(float seconds);
  /// Makes the count last at least this much longer, even if it has run out.
  void Extend(float seconds);
  /// Counts the seconds of this frame, in whichever time the placement's limit is kept. True when the limit has just
  /// run out, which frees the screen; under an ad that is on screen, that waits until the ad has gone.
  bool RunsOut(float seconds);
  bool IsCounting() const { return loadStarted; }

  /// Frees the screen. The count runs on.
  static void Release();

 private:
  bool loadStarted = false;
  float loadEndTimer = 0;
};

/// Runs a remembered action, if there is one, and forgets it.
inline void RunOnce(Action& remembered) {
  if (const Action action = std::exchange(remembered, nullptr)) Guarded(action);
}
