#pragma once

#include <vector>

#include "engine/scene/component.h"

/// The scoreboard's serve indicator: who serves, and how many serves are left before the serve changes.
class ScoreBoard : public Component {
 public:
  struct Side {
    Ref<Node> serverLine;
    std::vector<Ref<Node>> serveIcons;
  };

  Side player, enemy;

  /// `serveNumber` serves of this server's turn have been played.
  void ServeCountCheck(int serveNumber, bool serverIsPlayer);
  void ServeHit(bool serverIsPlayer);

 private:
  void ServerLineChenge(bool serverIsPlayer) const;
  void IconsCheck(bool serverIsPlayer) const;

  int servesLeft = 0;
};
