#pragma once

class Node;
class TrainingGameController;

/// Adds what comes before, between and after a drill's play: its conditions, pause, continue, result and shops.
void BuildDrillDialogs(Node& canvas, TrainingGameController& drill);
