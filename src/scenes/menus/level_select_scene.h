#pragma once

class Node;

/// The choice of a level and of the rules for a computer battle.
void BuildLevelSelectScene(Node& root);
