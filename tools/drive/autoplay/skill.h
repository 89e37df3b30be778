#pragma once

#include <array>
#include <optional>
#include <string_view>

/// The strokes that a finger can make in a rally.
enum class StrokeKind { Drive, Smash, Lob, Short, Cut, SideCut, Curve };
inline constexpr std::array<std::string_view, 7> kStrokeNames{"drive", "smash",    "lob",  "short",
                                                              "cut",   "side-cut", "curve"};

/// How well the autoplayer plays, in the ways in which people differ.
struct Skill {
  /// "novice", "good" or "expert", and optionally the one stroke to repeat, as in "good smash".
  static std::optional<Skill> Named(std::string_view name);

  /// It sees the ball as it was this many frames ago.
  int reactionFrames;
  /// The most canvas units that the finger moves in a frame on its way to the ball.
  float fingerSpeed;
  /// Standard deviations against an easy ball: of the racket's place across the table, of the swing's start in frames,
  /// and of the spot aimed at.
  float placeError, timingError, aimError;
  /// How far from the centre line it dares to aim.
  float aimWidth;
  /// How often it chooses each `StrokeKind`, among those that suit the ball.
  std::array<int, kStrokeNames.size()> taste;
  /// For a player who only serves, "serve-only X [END_Y]": it puts its finger down at canvas x X, tosses each serve,
  /// swipes straight up to canvas y END_Y and lifts there, and never touches the screen in a rally. Ending the swipe
  /// low (-60) leaves the racket resting in its own half, as a finger that only serves would.
  struct ServeOnly {
    float x;
    float endY = 60;
  };
  std::optional<ServeOnly> servesOnly;
};
