#pragma once

class Animator;
class EnemyRacket;
class Node;
class PlayerRacket;
class RacketBase;

// A racket's reach is far larger than its model. These move `swing`, the node between the two, so that the model is
// seen to meet the ball.

/// Whips the model through each ball that the player hits, and keeps it from hiding the ball before a serve.
void AnimatePlayerSwing(PlayerRacket& racket, Node& swing);

/// Adds the animator with a state for each of the computer's motions.
Animator& AnimateEnemySwings(EnemyRacket& racket, Node& swing);

/// Throws sparks from each ball that the racket hits, and more from a hard one.
void AddHitSparks(RacketBase& racket);
