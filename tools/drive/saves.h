#pragma once

class RandomSource;

/// Writes the save of a player who has won, cleared and collected everything.
void WriteFinishedSave();

/// Fills most stored values with extremes, nonsense and values of the wrong kind.
void WriteGarbageSave(RandomSource& random);
