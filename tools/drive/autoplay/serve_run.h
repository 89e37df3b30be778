#pragma once

#include <ostream>

class Driver;

/// Plays each match stage among the course's stages `first` to `last` `tries` times, by whatever plays from now on (a
/// player who only serves, say), and writes a line for each: the matches won, and those that never ended. Then a line
/// for each table with its totals.
void PlayStagesForServes(Driver& driver, int first, int last, int tries, std::ostream& out);
