#pragma once

struct Touch;
class Camera;

/// A touch on a button or a dialog is not meant for the game behind it.
bool FirstTouchIsOnInterface();

/// The touch that steers a player's racket, if any: of the first two, the lower one for player 1 and the upper one for
/// player 2. On a split screen only touches on the player's own camera count.
const Touch* SteeringTouch(const Camera& camera, bool isPlayer1);

/// Whether a finger on the interface keeps that camera's racket still. In the split screen only its own finger does.
bool IsHeldByInterface(const Camera& camera, const Touch* steering);
