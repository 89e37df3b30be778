#pragma once

class Node;
class TrainingGameController;

/// Adds what shows while a drill is played: its score, clock, hint and pause button, and the countdown.
void BuildDrillHud(Node& canvas, TrainingGameController& drill);
