#pragma once

class Node;
class RacketSelectManager;
class RacketSelectParameter;

inline constexpr float kRacketRowPitch = 92;

/// The collection's row for the racket with that index. `centre` is the list's marker.
RacketSelectParameter& AddRacketRow(Node& list, RacketSelectManager& manager, Node& centre, int number);
