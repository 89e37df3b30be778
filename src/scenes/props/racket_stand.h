#pragma once

#include "engine/core/math.h"

class CheckModelMove;
class Node;

// Both make an interface node of that size show a live racket, which a rule puts there with `RacketModelSet`.

/// A menu's preview, which the player can turn. The racket leans `tilt` degrees to the right; upright, it hovers over
/// a plinth.
CheckModelMove& AddRacketStand(Node& frame, Vec2 size, float tilt = 0);

/// A racket on show: it sways, and twirls now and then. Returns the model's parent, which leans to the right.
Node& AddRacketShowcase(Node& frame, Vec2 size);
