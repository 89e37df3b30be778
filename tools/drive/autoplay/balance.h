#pragma once

#include <string>

#include "drive/autoplay/tally.h"

class Driver;

/// Lets the engaged autoplayer play whole ladder matches against that opponent until so many points have been played.
/// A rally that hangs is an error.
Tally PlayForBalance(Driver& driver, int opponent, int points);

/// How one side's shots fared: how many of the other's it reached, how many of its own landed by kind, and where its
/// misses went.
std::string Describe(const Tally::Side& side);

/// The tally as three lines of text.
std::string Describe(const Tally& tally);
