#pragma once

class Node;

/// The upper half of the title: the logo over the player's racket, with a ball in orbit. Returns the parent for the
/// racket's model.
Node& AddTitleHero(Node& canvas);
