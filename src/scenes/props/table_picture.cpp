/*
 * Takes pictures of a table that a callback sets up, and keeps one picture of the plain table for
 * each look that is asked for.
 */
#include "scenes/props/table_picture.h"

#include <map>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/studio.h"
#include "engine/scene/node.h"
#include "scenes/props/table.h"

Texture PhotographTable(std::function<void(Node&)> build, float side) {
  return Photograph(Vec2(side), [build = std::move(build)](Node& set) {
    build(set);
    AddCamera(set, {0, 3.9f, -4.3f}, {0, 0.6f, -0.2f}, 27).layers = ~(1u << kFloorShadowLayer);
  });
}

const Texture& TablePicture(int look) {
  static std::map<int, Texture> pictures;
  // A new look gets an empty handle here, which the test below then fills.
  Texture& picture = pictures[look];
  if (!picture) {
    picture = PhotographTable([look](Node& set) { AddTable(set).board.material.texture = TableTextures().at(look); });
  }
  return picture;
}
