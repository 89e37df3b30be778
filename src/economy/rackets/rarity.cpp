/*
 * Switches nodes on and off by index: a rarity outside the range leaves the whole set hidden, and
 * level 2 shows the first two stars.
 */
#include "economy/rackets/rarity.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"

void RaritySet::ShowOnly(int rarity) const {
  for (int k = 0; k < kRarityCount; ++k) at(k)->SetActive(k == rarity);
}

void LevelStars::Show(int level, int rarity) const {
  for (int k = 0; k < std::ssize(starImages); ++k) {
    starImages[k]->color = rarityStars.at(rarity);
    starImages[k]->GetNode().SetActive(k < level);
  }
}
