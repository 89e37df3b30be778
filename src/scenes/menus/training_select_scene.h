#pragma once

class Node;

/// The choice of a free drill and its level.
void BuildTrainingSelectScene(Node& root);
