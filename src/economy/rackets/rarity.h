#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Image;

inline constexpr int kRarityCount = 3;
inline constexpr int kRarest = kRarityCount - 1;

/// One node for each rarity, of which one is shown.
struct RaritySet : std::array<Ref<Node>, kRarityCount> {
  void ShowOnly(int rarity) const;
};

/// A racket's level as a line of stars in the colour of its rarity.
struct LevelStars {
  void Show(int level, int rarity) const;

  std::vector<Ref<Image>> starImages;
  std::array<Color, kRarityCount> rarityStars;
};
