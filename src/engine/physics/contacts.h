#pragma once

#include <vector>

#include "engine/physics/collider.h"

/// Remembers which colliders touch, and tells their nodes' components when that begins and ends.
class Contacts {
 public:
  /// `mover` is the collider of a body.
  struct Pair {
    Collider* mover;
    Collider* other;
    bool isTrigger;

    bool operator==(const Pair&) const = default;
  };

  bool Touches(const Pair& pair) const;
  /// Takes all the pairs that touch at one instant.
  void Update(const std::vector<Pair>& now);
  /// Ends the collider's contacts silently.
  void Forget(const Collider& collider);
  /// Delivers the changes since the last call.
  void Deliver();

 private:
  struct Change {
    Pair pair;
    bool began;
  };

  std::vector<Pair> touching;
  std::vector<Change> changes;
};
