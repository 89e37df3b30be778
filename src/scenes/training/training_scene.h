#pragma once

class Node;

/// A drill or the tutorial, as `TrainingSelectManager::menu` says.
void BuildTrainingScene(Node& root);
