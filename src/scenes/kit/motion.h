#pragma once

#include "engine/core/event.h"

class Node;

// Small motions for any interface node. They run on through a pause, and begin again each time the node is shown.

/// Swells by `amount` of its size and shrinks back, over and over.
Node& Pulse(Node& node, float amount = 0.04f, float seconds = 1.2f);
/// Floats up and down about where it stands now. Not for a node that a layout places.
Node& Bob(Node& node, float height = 6, float seconds = 2);
/// Turns clockwise.
Node& Spin(Node& node, float secondsPerTurn);
/// Springs up from nothing after `delay` seconds.
Node& PopIn(Node& node, float delay = 0);

/// Calls `action` before each picture while the node is shown: for something that follows the state of play.
void EachFrame(Node& node, Action action);
