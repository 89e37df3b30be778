#pragma once

#include "engine/ui/layout.h"

/// What a node asks of its parent: kept by `Pin`, `Fill`, `Grow` and `AlignSelf`.
class Placement : public Widget {
 public:
  static constexpr Role kRole = Role::Placement;
  Placement() : Widget(kRole) {}

  std::optional<Edges> edges;
  float grow = 0;
  std::optional<Align> across;

  /// Gives a pinned node its size and position.
  void FollowEdges() const;
};

/// Lets the node take the size that its text or its children ask for, if it does so at all.
void FitToContent(Node& node);
