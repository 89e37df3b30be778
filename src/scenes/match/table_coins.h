#pragma once

#include "match/coins/coin_emergence_set.h"

/// Adds what puts coins over the table. They stay where they are when the table turns.
CoinEmergenceSet& AddTableCoins(Node& root, BallBase& ball);
