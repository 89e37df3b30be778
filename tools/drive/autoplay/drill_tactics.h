#pragma once

#include "drive/autoplay/tactics.h"

class PlayerRacket;

/// In a drill, turns what a player meant to do with the ball into the stroke that the drill asks for, aimed at its
/// target. The errors of place and timing stay. Anywhere else it changes nothing.
void AdaptToDrill(Intent& intent, const PlayerRacket& racket, std::span<const BallWatcher::Moment> stretch,
                  float aimError);
