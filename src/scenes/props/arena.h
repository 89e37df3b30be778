#pragma once

class Node;

/// Adds the hall that every match and drill is played in: the floor at y = 0, barriers and stands on all four sides.
Node& AddArena(Node& parent);
