#pragma once

#include <array>

#include "engine/core/math.h"
#include "scenes/props/table.h"
#include "training/drills/targets.h"

/// Where the drills' targets stand and how large they are. Run scripts/balance after changing any: a stage whose target
/// cannot be reached in its time would block the course.
namespace DrillValues {

/// Across the table, where the ball is fed.
inline constexpr float kFeedX = 0.1f;
/// Just wide of a racket that nobody has touched, which would otherwise be praised for its returns.
inline constexpr float kTutorialFeedX = 0.32f;

inline constexpr std::array<int, 3> kRallyOpponents{50, 75, 99};
/// How far from the centre line they place the ball.
inline constexpr ByLevel kRallyWidth{0.55f, 0.6f, 0.65f};

inline constexpr ByLevel kBreakSize{0.4f, 0.33f, 0.27f};
inline constexpr std::array<Vec3, 6> kBreakPositions{{{-0.42f, kTableHeight, 0.7f},
                                                      {0, kTableHeight, 0.65f},
                                                      {0.42f, kTableHeight, 0.7f},
                                                      {-0.25f, kTableHeight, 0.9f},
                                                      {0.25f, kTableHeight, 0.9f},
                                                      {0, kTableHeight, 0.85f}}};

inline constexpr ByLevel kZoneWidth{0.7f, 0.55f, 0.42f};
inline constexpr ByLevel kZoneDepth{0.65f, 0.62f, 0.58f};

inline constexpr std::array<float, 4> kSpinFeedX{-0.1f, 0.1f, -0.4f, 0.4f};
inline constexpr float kHolderHeight = 1.05f, kHolderDepth = 0.55f;
inline constexpr std::array<Vec3, 3> kHolderPositions{
    {{0, kHolderHeight, kHolderDepth}, {-0.4f, kHolderHeight, kHolderDepth}, {0.4f, kHolderHeight, kHolderDepth}}};
inline constexpr ByLevel kSpinBlockSize{0.34f, 0.3f, 0.26f};
inline constexpr ByLevel kSpinBlockDistance{0.66f, 0.63f, 0.6f};

}  // namespace DrillValues
