#pragma once

#include "scenes/kit/elements.h"

// Two people sit at opposite ends of the device: player 1 at the bottom, player 2 at the top.

Caption SeatName(bool isPlayer1);
Color SeatColor(bool isPlayer1);

/// Adds a node `distance` from the middle of `parent` towards that player, turned so that its contents face them.
Node& AddSeat(Node& parent, bool isPlayer1, Vec2 size, float distance);
