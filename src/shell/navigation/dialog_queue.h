#pragma once

#include "engine/scene/node.h"

/// The dialogs that a screen opens on its own, which wait their turn so that the player meets one at a time. The next
/// comes when the one before it has closed and no other dialog stands open, by its kind first and then in the order
/// in which they came, and only while the screen is in view: never during a fade or under an ad. A dialog that the
/// player opens is no part of this: it comes at once, above the rest.
///
/// The player may leave before a dialog's turn comes, and then it is dropped unseen. So what counts it as shown goes
/// into `onSeen`, which runs, and is saved, only once the dialog is on screen:
///
///     DialogQueue::Enqueue(DialogQueue::Turn::NextStep, offer, /*stacked=*/false, [] { SaveData::Offered = 1; });
class DialogQueue {
 public:
  /// The kinds, in the order in which they take their turns.
  enum class Turn {
    /// About the save: that it was damaged, or moved away.
    SaveNotice,
    /// That a newer version is out.
    UpdateNotice,
    WhatsNew,
    /// The login bonus and presents.
    Gift,
    /// What to play next: the tutorial, the ranking.
    NextStep,
    Offer,
    Review,
  };

  /// Shows the dialog when its turn comes, through the back key's stack; or, when `stacked` is false, as one that the
  /// back key passes by. A dialog that already waits keeps its place and takes the new `onSeen`; one that already
  /// shows stays, and its `onSeen` runs at once.
  static void Enqueue(Turn turn, Ref<Node> dialog, bool stacked = true, Action onSeen = {});
  static bool IsWaiting(const Node& dialog);

  /// Lets a new scene's first dialog wait until the scene has settled.
  static void NewScene();
  /// Once a frame: brings on the next dialog when its turn has come.
  static void Update();
};
