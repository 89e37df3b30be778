#pragma once

class FullScreenAd;
class Node;

// The game's own ads, which the stand-in services show.

/// A strip along the bottom with one playing tip after another. It takes no touches, so a stroke may run over it.
Node& BuildHouseBanner(Node& parent, float width);

/// A poster of rackets with a tip, until the player closes it.
FullScreenAd& BuildHouseCard(Node& parent);

/// A rally to watch, with a countdown to the reward.
FullScreenAd& BuildHouseVideo(Node& parent);
