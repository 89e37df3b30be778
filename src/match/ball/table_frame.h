#pragma once

/// The frame that every rule of play is written in: the net stands in the plane z = 0, player 1 plays from z < 0.
namespace TableFrame {

inline constexpr float kTop = 0.78f;
/// How far from the net the ball waits for a serve.
inline constexpr float kServeDepth = 1.4f;

/// The layer of every piece of the top.
inline constexpr int kTableLayer = 9;

inline constexpr char kTableTag[] = "Table";
inline constexpr char kNetTag[] = "Net";
inline constexpr char kBallTag[] = "Ball";
inline constexpr char kBoundMarkTag[] = "BoundMark";

}  // namespace TableFrame
