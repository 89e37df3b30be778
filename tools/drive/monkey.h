#pragma once

class Driver;

/// Random taps, drags, text, back keys and pauses for that much game time. Requests to quit are ignored. Answers with
/// the scenes and dialogs that it reached, and the dialogs of those scenes that it missed.
void RunMonkey(Driver& driver, double seconds);

/// Gets from wherever the game is to the title's menu, by touch and the back key alone, or fails.
void GoHome(Driver& driver);
