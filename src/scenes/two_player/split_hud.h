#pragma once

class Node;
class OffLineGameController;

/// Adds what lies over a split screen during play, and hands it to the match and its scoring: the line between the
/// halves, the pause button, the scoreboard, and the banners and calls, each once for either player.
void BuildSplitHud(Node& canvas, OffLineGameController& match);
