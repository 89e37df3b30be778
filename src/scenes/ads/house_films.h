#pragma once

class Node;

// What the house ads show in 3D. Each fills a studio's set, camera included, and moves while the game stands still.

/// A fan of rackets that sway. Each `edition` shows other ones.
void StageRacketFan(Node& set, int edition);

/// Two rackets in an endless rally in the arena, with the camera swinging round them.
void StageRally(Node& set, int edition);
