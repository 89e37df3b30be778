#pragma once

class Node;

/// The choice of a gimmick table and a level for a challenge.
void BuildChallengeSelectScene(Node& root);
