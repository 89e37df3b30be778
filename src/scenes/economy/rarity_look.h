#pragma once

#include "economy/rackets/rarity.h"
#include "scenes/kit/elements.h"

inline constexpr std::array<Color, kRarityCount> kRarityColors{Theme::kSky, Theme::kViolet, Theme::kGold};

Caption RarityName(int rarity);
/// The colour, deep enough to carry white text.
Color RarityPlate(int rarity);
/// Returns the pill.
Node& AddRarityTag(Node& parent, int rarity);

/// A racket's picture on a tile in the colour of its rarity. The image is a child of the tile.
Image& AddRacketTile(Node& parent, int racketNumber, float size);

/// Fills a node with a socket for each level, in which the stars light up.
LevelStars AddLevelStars(Node& line, float starSize, Color socket);
