#pragma once

#include "engine/core/event.h"

class CPUBattleResult;
class Node;
class RacketOpenDialog;

// Both let the result beneath them be seen for a moment, darken it, and build up to their prize.

/// `onClosed` is called after the player has closed it.
RacketOpenDialog& BuildRacketOpenDialog(Node& canvas, Action onClosed = {});

/// Gives the result its medal ceremony.
void BuildMedalDialog(Node& canvas, CPUBattleResult& result);
