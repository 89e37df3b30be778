#pragma once

class GameControllerBase;
class Node;

/// Adds the reminder of how to serve. A beginner sees it before every serve, anyone else after hesitating.
void BuildServeHint(Node& canvas, GameControllerBase& controller);

/// Adds a small looping picture of a finger that taps twice, or of one that swipes up.
Node& AddDoubleTapPicture(Node& parent);
Node& AddSwipePicture(Node& parent);
