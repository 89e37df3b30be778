#pragma once

class Node;
class TrainingGameController;

/// Adds all of the tutorial to a court: the demo, the dialogs and what the player sees while practising.
void BuildTutorial(Node& root, Node& canvas, TrainingGameController& controller);
