#pragma once

/// What a player sees of a table that may have gaps or may have moved. Positions are those of a
/// player who stands at z < 0.
class TableSight {
 public:
  /// Where along the table a shot comes down.
  struct Depths {
    float from, to;
  };
  static constexpr Depths kDeep{0.65f, 1.2f}, kShort{0.3f, 0.7f}, kServeBounce{-1.25f, -0.85f};

  explicit TableSight(bool isPlayer1) : facing(isPlayer1 ? 1 : -1) {}

  /// Whether a ball that comes down around `x` will find the table there.
  bool IsSafe(float x, Depths depths) const { return Footing(x, depths, 0.04f) == 1; }
  /// The x nearest to the wanted one that has the most table around it.
  float Safest(float wantedX, Depths depths) const;

 private:
  /// The share of that area which is table.
  float Footing(float x, Depths depths, float margin) const;

  float facing;
};
