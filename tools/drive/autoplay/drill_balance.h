#pragma once

#include <ostream>

class Driver;

/// Lets the autoplayer try each drill among the course's stages `first` to `last`, with the progress racket that the
/// course has given by then, and writes a line for each. Fails if one was never cleared.
void PlayCourseDrills(Driver& driver, int first, int last, int tries, std::ostream& out);

/// Plays each drill among the course's stages `first` to `last`, and each free drill, `tries` times with no touch after
/// its start, and writes a line for each kind of drill. Fails if one was cleared.
void PlayUntouchedDrills(Driver& driver, int first, int last, int tries, std::ostream& out);
