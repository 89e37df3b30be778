#pragma once

class Node;
class PlayGameController;

/// Gives the controller its offer of coins on the table for a video, and the dialog that follows the video.
void BuildCoinVideoDialogs(Node& canvas, PlayGameController& match);
