#pragma once

class Node;

inline constexpr float kNetLength = 1.83f;
inline constexpr float kNetHeight = 0.1525f;
inline constexpr float kNetThickness = 0.01f;

/// The parts of a net, which gimmick tables move and stretch one by one. `root` stands on the middle of the table top
/// and the others, its children, are level with it.
struct Net {
  Node& root;
  Node& body;  ///< Runs along x; has the collider and the tag "Net".
  Node& leftPost;
  Node& rightPost;
};

Net AddNet(Node& parent);
