#pragma once

#include <string>

#include "drive/autoplay/tally.h"

class Driver;

/// Lets the engaged autoplayer play whole ladder matches against that opponent until so many points have been played.
/// A rally that hangs is an error.
Tally PlayForBalance(Driver& driver, int opponent, int points);

/// The tally as three lines of text.
std::string Describe(const Tally& tally);
