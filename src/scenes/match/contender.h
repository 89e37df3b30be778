#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

/// How one side of a match is shown on the panels, the scoreboard and the result.
struct Contender {
  Caption name;
  Sprite flag;
  Sprite racket{};
};

/// The owner of this device, with the racket in use.
Contender PlayerContender();
/// The opponent at that index of the roster.
Contender OpponentContender(int enemyNumber);

/// Adds the flag and the name to a row. The name takes the room that is left.
void AddFlagAndName(Node& row, const Contender& contender, Color color);
