#pragma once

class Node;
class OpponentPreview;

inline constexpr float kOpponentPanelHeight = 216;

/// Adds a strip as wide as the screen with the globe, the racket stand and the four stat meters.
/// The preview's node is the strip.
OpponentPreview& BuildOpponentPanel(Node& parent);
