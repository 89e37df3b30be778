/*
 * Turns a rarity number into a name, a plate colour and a tag, and builds the racket tiles and
 * star rows in matching colours. The number indexes arrays through at(), so a rarity below 0 or
 * above 2 throws std::out_of_range when its name or plate is asked for.
 */
#include "scenes/economy/rarity_look.h"

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "match/models/racket_model_manager.h"
#include "scenes/kit/motion.h"
#include "text/economy.h"

using namespace Theme;

Caption RarityName(int rarity) {
  return std::array{Text::RarityNormal, Text::RarityRare, Text::RaritySuper}.at(rarity);
}

Color RarityPlate(int rarity) { return std::array{kBlue, kViolet.Shaded(0.9f), Lerp(kOrange, kGold, 0.3f)}.at(rarity); }

Node& AddRarityTag(Node& parent, int rarity) {
  return *AddTag(parent, RarityName(rarity), RarityPlate(rarity)).GetNode().Parent();
}

Image& AddRacketTile(Node& parent, int racketNumber, float size) {
  const int rarity = MstData::RacketMsts.at(racketNumber).rarity;
  // Corner and picture scale with the tile: a size of 66 gives a radius of 11 and a picture about
  // 62 wide.
  Box& tile = AddBox(parent, Vec2(size), Lerp(kRarityColors.at(rarity), kWhite, 0.35f), size / 6);
  tile.bottomColor = RarityPlate(rarity);
  Image& picture = AddImage(AlignSelf(tile.GetNode(), Align::Center), {}, Vec2(size * 0.94f));
  RacketModelManager::RacketImageSet(racketNumber, picture);
  return picture;
}

LevelStars AddLevelStars(Node& line, float starSize, Color socket) {
  line.Add<Row>(Flow{.gap = 1, .along = Align::Center});
  LevelStars stars{{}, kRarityColors};
  for (int level = 0; level < RacketData::maxLevel; ++level) {
    // The star is a child of its socket and only the star is returned, in level order, so hiding a
    // star leaves the hollow one in view.
    Node& hollow = AddImage(line, Icon("star"), Vec2(starSize), socket).GetNode();
    Image& star = AddImage(hollow, Icon("star"), Vec2(starSize));
    PopIn(star.GetNode(), 0.04f * static_cast<float>(level));
    stars.starImages.emplace_back(star);
  }
  return stars;
}
