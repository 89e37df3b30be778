#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

class Node;

// What a player would see on the screen, and where a finger would have to go.

/// The topmost visible node of that name; "NAME:3" is the fourth in tree order.
Node* FindVisible(std::string_view name);

/// A screen point at which a touch reaches the node through the real hit test, if there is one.
std::optional<Vec2> ReachablePoint(const Node& node);

/// The controls that would take a touch, in drawing order.
std::vector<Node*> ReachableControls();

bool IsTextVisible(std::string_view text);
