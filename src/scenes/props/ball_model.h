#pragma once

#include "engine/render/gradient.h"

class MeshRenderer;
class Node;
class SpriteRenderer;
class TrailRenderer;

/// Adds the visible ball as a child, larger than life so that it is easy to follow, with a band that shows its spin.
MeshRenderer& AddBallModel(Node& ball);

/// Gives the ball's own node a trail in the colours of a smash.
TrailRenderer& AddBallTrail(Node& ball);

/// The colours that tell the strokes apart.
namespace BallTrails {
Gradient Normal();
Gradient Cut();
Gradient Smash();
}  // namespace BallTrails

/// Adds a dark spot on the table top that, at scale 1, suits a ball lying on it. White leaves its darkness as it is.
SpriteRenderer& AddBallShadow(Node& parent);

/// Adds the hidden, half see-through ring that marks where the ball has landed.
SpriteRenderer& AddLandingMark(Node& parent);
