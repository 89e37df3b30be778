#pragma once

class Node;

// The tables of which a part is missing. Both are the same from either end.

/// Three round holes in each half by the net: one on each flank, and a smaller one in the middle a little further back.
Node& AddHoleTable(Node& parent);
/// Each half lacks its forehand corner: x > 0 on the near half.
Node& AddForeHoleTable(Node& parent);
