#pragma once

#include <string>

class RandomSource;

/// Writes the save of a player who has won, cleared and collected everything.
void WriteFinishedSave();

/// Fills most stored values with extremes, nonsense and values of the wrong kind.
void WriteGarbageSave(RandomSource& random);

/// Stores an ad list in which every spot is filled each time, for a game that has no server to give it one: so that a
/// script meets an interstitial at every exit, as it would not with the list that the game ships.
void WriteAdListOfEveryAd();
/// The rows of that list, as a JSON array for a server's content.
std::string AdListOfEveryAd();
/// Writes a finished save, damages a few of its file's pages and opens it again, as the game's next start would.
void WriteDamagedSave();
