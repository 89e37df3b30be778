/*
 * Makes small still pictures of the four drills. DrillPicture looks up a setup function by number,
 * lets it arrange enlarged props on a table, has the scene photographed, and keeps the result for
 * the same drill and size.
 */
#include "scenes/props/drill_picture.h"

#include <map>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/node.h"
#include "scenes/kit/theme.h"
#include "scenes/props/drill_props.h"
#include "scenes/props/rackets.h"
#include "scenes/props/table.h"
#include "scenes/props/table_picture.h"

// Everything is larger than in play, so that it still reads in a list row.
namespace {

void Stand(Node& prop, Vec3 onTable, Vec3 scale) {
  // Positions are given relative to the table top, so y = 0 rests on it.
  prop.localPosition = onTable + Vec3(0, kTableHeight, 0);
  prop.localScale = scale;
}

/// A ball with a dotted tail, flying from `from` to `to` and bowed out by `bow`.
void AddFlight(Node& set, Vec3 from, Vec3 to, Vec3 bow) {
  constexpr int kDots = 9;
  Mesh dots;
  for (int dot = 0; dot <= kDots; ++dot) {
    const float t = static_cast<float>(dot) / kDots;
    Mesh ball = dot == kDots ? shapes::Sphere(0.1f, 16) : shapes::Sphere(0.02f + 0.03f * t, 8).Paint(Theme::kGold);
    // The factor 4t(1 - t) is 0 at both ends and 1 half way, so the path starts and ends exactly
    // on its points and is off the straight line by the full `bow` in the middle. The last of the
    // ten steps is the ball itself.
    dots.Add(ball.Move(Lerp(from, to, t) + bow * (4 * t * (1 - t))));
  }
  Node& flight = set.AddChild("Flight");
  flight.Add<MeshRenderer>(std::move(dots), Material{.lit = false});
  Stand(flight, {}, Vec3(1));
}

void AddRacket(Node& set, int index, Vec3 onTable, float roll) {
  Node& holder = set.AddChild("Racket");
  BuildRacket(holder, index);
  holder.SetLocalEuler({30, 0, roll});
  Stand(holder, onTable, Vec3(3.4f));
}

void SetUpBreak(Node& set) {
  Stand(AddBreakBlock(set), {0, 0, 0.4f}, Vec3(0.68f));
  AddFlight(set, {0.5f, 0.2f, -1.35f}, {0.3f, 0.25f, -0.1f}, {0, 0.05f, 0});
}

void SetUpSnipe(Node& set) {
  Stand(AddZone(set), {-0.18f, 0, 0.8f}, {1, 1, 1});
  AddFlight(set, {0.5f, 0.1f, -1.3f}, {0.1f, 0.3f, 0.3f}, {0.1f, 0.3f, 0});
}

void SetUpSpin(Node& set) {
  // The block is one unit high about its centre, so at scale 0.48 a height of 0.24 stands it on
  // the table.
  Stand(AddSpinBlock(set), {-0.1f, 0.24f, 0.9f}, Vec3(0.48f));
  Stand(AddShield(set), {-0.1f, 0, 0.12f}, {2, 0.9f, 1});
  AddFlight(set, {-0.2f, 0.1f, -1.35f}, {0.38f, 0.25f, 0.75f}, {0.5f, 0.05f, 0});
}

void SetUpRally(Node& set) {
  AddRacket(set, 0, {0.45f, 0.35f, -1.05f}, 35);
  AddRacket(set, 1, {-0.42f, 0.28f, 0.95f}, -35);
  AddFlight(set, {0.15f, 0.3f, -0.9f}, {0.1f, 0.35f, 0.8f}, {-0.1f, 0.3f, 0});
}

}  // namespace

const Texture& DrillPicture(int drill, float side) {
  // The order is the drill number. Anything outside 0 to 3 makes `at` throw std::out_of_range.
  constexpr std::array kSetUps{SetUpBreak, SetUpSnipe, SetUpSpin, SetUpRally};
  static std::map<std::pair<int, float>, Texture> pictures;
  // A first request creates an empty texture here, which the test below detects. References into a
  // std::map survive later insertions, so pictures already returned stay valid.
  Texture& picture = pictures[{drill, side}];
  if (!picture) {
    picture = PhotographTable(
        [setUp = kSetUps.at(drill)](Node& set) {
          AddTable(set);
          setUp(set);
        },
        side);
  }
  return picture;
}
