/*
 * Photographs a gimmick table in a telling pose when its picture is first asked for, and keeps the
 * texture for later calls.
 */
#include "scenes/props/gimmick_picture.h"

#include <map>

#include "engine/scene/node.h"
#include "scenes/props/holed_tables.h"
#include "scenes/props/table_picture.h"
#include "scenes/props/trick_tables.h"

namespace {

void PoseSlide(Node& set) {
  constexpr float kApart = 0.16f;
  const SplitTable table = AddSplitTable(set);
  table.left.localPosition.x -= kApart;
  table.right.localPosition.x += kApart;
  // The halves have parted by 0.32 in all, so the 1.83 net is scaled to about 1.17 of its length.
  table.net.root.localScale.x += 2 * kApart / kNetLength;
}

void PoseHit(Node& set) { AddPinballTable(set).net.SetLocalEuler({0, -PinballTable::kSwing, 0}); }

void PoseMove(Node& set) { AddRollingTable(set).RollTo(-RollingTable::kTravel); }

void PoseFallOut(Node& set) {
  const TiledTable table = AddTiledTable(set);
  for (const int gone : {6, 13, 26, 33, 35}) table.tiles[gone]->Hide();
  table.tiles[3]->localPosition.y -= 0.3f;
}

}  // namespace

const Texture& GimmickPicture(int gimmickNumber) {
  static const std::function<void(Node&)> poses[] = {AddHoleTable, PoseSlide, AddForeHoleTable, AddBankedTable,
                                                     PoseHit,      PoseMove,  PoseFallOut};
  // Numbers 1 to 7 pick entries 0 to 6, and others get the plain table.
  if (gimmickNumber < 1 || gimmickNumber > std::ssize(poses)) return TablePicture();
  static std::map<int, Texture> pictures;
  Texture& picture = pictures[gimmickNumber];
  // A new number gets an empty texture from the map, which marks it as still to be photographed.
  if (!picture) picture = PhotographTable(poses[gimmickNumber - 1], 128);
  return picture;
}
