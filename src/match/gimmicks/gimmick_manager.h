#pragma once

#include <vector>

#include "engine/scene/component.h"

/// Chooses the table of a match. It stands on the node that holds them all.
class GimickManager : public Component {
 public:
  /// Keeps the table of that number for the whole match and removes the others. An unknown number changes nothing.
  void GimmickActive(int gimmickNumber);

  /// By gimmick number, the plain table first.
  std::vector<Ref<Node>> gimick;
  int GimmickCheck = 0;  ///< The number in force.

 private:
  void GimmickChenge(int number);
};
