#pragma once

class Node;

// The tables of which a part is missing. Both are the same from either end.

/// Three round holes in each half: one behind the net and one on each flank.
Node& AddHoleTable(Node& parent);
/// Each half lacks its forehand corner: x > 0 on the near half.
Node& AddForeHoleTable(Node& parent);
