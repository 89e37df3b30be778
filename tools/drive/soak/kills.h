#pragma once

class Driver;

/// In place of `boot`: that many times, lets the monkey play on the save in a child process and kills it at a random
/// moment. The same run is then played again, to prove that the file holds a state that the game really was in, and
/// that no progress older than a moment is missing from it.
void RunKills(Driver& driver, int kills);
