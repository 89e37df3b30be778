#pragma once

class DemoController;
class Node;
class TrainingGameController;

/// Builds the demo, hidden: its racket, and the window in which it plays over the blurred hall.
DemoController& BuildDemo(Node& root, Node& canvas, TrainingGameController& controller);
