#pragma once

class Node;

/// The player's records.
void BuildPlayDataScene(Node& root);
