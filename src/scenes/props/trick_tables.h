#pragma once

#include <array>
#include <vector>

#include "scenes/props/net.h"

// The gimmick tables that have working parts, at rest. Each is the same from either end.

/// Split down its centre line. Each half is a slab that takes its legs along.
struct SplitTable {
  Node& root;
  Node& left;
  Node& right;
  Net net;
};
SplitTable AddSplitTable(Node& parent);

/// A flat lane between two banks, which kick the ball inwards.
struct BankedTable {
  Node& root;
  std::array<Node*, 2> banks;
};
BankedTable AddBankedTable(Node& parent);

/// A net on a pivot, domes on the top and cushions along the sides.
struct PinballTable {
  static constexpr float kSwing = 18;  ///< The degrees to either side that are marked out for the net.

  Node& root;
  Node& net;
  std::vector<Node*> obstacles;  ///< Each has a collider and a mesh.
};
PinballTable AddPinballTable(Node& parent);

/// Two narrow halves that roll sideways on rails, under a net that stands still.
struct RollingTable {
  static constexpr float kTravel = 0.3f;  ///< To either side.

  /// Rolls the near half to that x, and the far half the other way.
  void RollTo(float x) const;

  Node& root;
  Node& near;
  Node& far;
};
RollingTable AddRollingTable(Node& parent);

/// A top of loose tiles in a frame.
struct TiledTable {
  static constexpr int kColumns = 5, kRows = 8;

  Node& root;
  std::vector<Node*> tiles;  ///< Slabs, and children of `root`: row by row from the near left.
};
TiledTable AddTiledTable(Node& parent);
