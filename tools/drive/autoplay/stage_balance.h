#pragma once

#include <ostream>

class Driver;

/// Equips the newest progress racket that a player who has cleared the course up to that stage holds, and answers its
/// index. Rackets from the ladder and the gacha are left out: the course must be won without them.
int EquipProgressRacket(int stageNumber);

/// Lets the autoplayer play each match among the course's stages `first` to `last`, with the progress racket, until
/// it is won or `tries` are used up, and writes a line for each. Fails if one was never won.
void PlayCourseMatches(Driver& driver, int first, int last, int tries, std::ostream& out);
