#pragma once

class Driver;

/// Plays the course on from wherever the game stands, by touch, as a new player who wants to play on would: it skips
/// what it is offered, watches no video, gives up a lost match and tries again, and goes on to the next stage, until
/// stage `last` is cleared. Then it prints what it met on the way: each dialog, how often, and the full-screen ads.
/// The autoplayer plays the rallies and drills.
void PlayCourse(Driver& driver, int last);
