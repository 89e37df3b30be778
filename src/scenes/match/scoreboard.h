#pragma once

class Node;
class PointManagerBase;
class ScoreBoard;
struct Contender;

/// Adds the scoreboard to the top left corner and hands its numbers to `scoring`. A match of one game shows no games.
ScoreBoard& BuildScoreboard(Node& canvas, PointManagerBase& scoring, const Contender& player, const Contender& enemy,
                            int games);
