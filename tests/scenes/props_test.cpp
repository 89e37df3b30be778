/*
 * Checks the arena and the table by what comes out of them: captured pictures are searched for
 * bare background or compared pixel by pixel, and rays cast downwards measure the solid shapes.
 * The tests build their props under the shared world's scene root and look at them through a
 * camera they add there.
 */
#include <gtest/gtest.h>

#include <span>

#include "engine/device/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "scenes/props/arena.h"
#include "scenes/props/table.h"
#include "support/frames.h"

namespace {

// The span only points into the bitmap, so the bitmap has to outlive it.
std::span<const Pixel> Pixels(const Bitmap& picture) {
  return {picture.Data(), static_cast<std::size_t>(picture.Width() * picture.Height())};
}

/// The share of pixels that differ to the eye.
float Difference(const Bitmap& a, const Bitmap& b) {
  float differing = 0;
  for (std::size_t i = 0; i < Pixels(a).size(); ++i) {
    const Color step = Pixels(a)[i].ToColor() - Pixels(b)[i].ToColor();
    // The comparison adds 1 or 0. Alpha is left out, and small steps do not count: 0.05 in all
    // three channels has length 0.087 and passes as equal, 0.06 has 0.104 and differs.
    differing += glm::length(Vec3(step.r, step.g, step.b)) > 0.1f;
  }
  return differing / static_cast<float>(Pixels(a).size());
}

TEST(Props, TheArenaFillsThePictureWhereverTheCameraGlides) {
  Screen::Resize(90, 160);
  Node& root = World::Get().SceneRoot();
  AddArena(root);
  Camera& camera = AddCamera(root, {}, {0, 0, 1}, 64);
  // Pure green marks the gaps: a pixel of exactly this color is one that the arena left uncovered.
  camera.background = {0, 1, 0};
  const struct {
    Vec3 position, angles;
    float height;
  } views[] = {{{0, 2.4f, -3.1f}, {33, 0, 0}, 1},     {{2, 3.5f, -4.3f}, {36, -20, 0}, 1},
               {{-2, 2.4f, -2.5f}, {33, -20, 0}, 1},  {{2, 5.8f, -6.5f}, {39, 20, 0}, 1},
               {{0, 2.4f, 3.1f}, {30, 180, 0}, 0.5f}, {{-2, 3.5f, 4.3f}, {33, 200, 0}, 0.5f}};
  for (const auto& [position, angles, height] : views) {
    camera.GetNode().localPosition = position;
    camera.GetNode().SetLocalEuler(angles);
    camera.viewport.height = height;
    const Bitmap picture = Renderer::Capture();
    EXPECT_EQ(std::ranges::count(Pixels(picture), Pixel::From(camera.background)), 0) << "at z " << position.z;
  }
}

TEST(Props, TilesAddUpToTheWholeTopInOneDrawCall) {
  Node& root = World::Get().SceneRoot();
  AddCamera(root, {0.5f, 2.4f, -3.1f}, {0, 0.4f, 0}, 64);
  Node& whole = AddSlab(root, kTableTop);
  const Bitmap blue = Renderer::Capture();
  const int drawCalls = Renderer::DrawCalls();
  // Another texture has to change over a tenth of the pixels, which shows that the comparison
  // below would notice a wrong picture.
  whole.Get<MeshRenderer>().material.texture = TableTextures()[1];
  EXPECT_GT(Difference(Renderer::Capture(), blue), 0.1f);

  whole.Hide();
  const Vec2 tile = kTableTop.Size() / Vec2(5, 8);
  for (int i = 0; i < 40; ++i) {
    // The remainder gives the column and the integer division the row; the half moves to the
    // tile's centre. Tile 7 lies in column 2, row 1, centred 2.5 by 1.5 tiles from the corner.
    AddSlab(root, Rect::Around(kTableTop.Min() + tile * (Vec2(i % 5, i / 5) + 0.5f), tile));
  }
  EXPECT_LT(Difference(Renderer::Capture(), blue), 0.002f);
  EXPECT_EQ(Renderer::DrawCalls(), drawCalls);
}

TEST(Props, TheTableAndTheNetAreSolidWhereTheyAreSeen) {
  AddTable(World::Get().SceneRoot());
  RunFrames(1);
  // A ray that hits nothing yields a zero vector, so height 0 means there is nothing solid below.
  const auto heightAt = [](float x, float z) {
    return Physics::Raycast({{x, 2, z}, {0, -1, 0}}, ~0u).value_or(Vec3()).y;
  };
  EXPECT_NEAR(heightAt(0.76f, -1.36f), 0.78f, 1e-4f);
  EXPECT_NEAR(heightAt(-0.76f, 1.36f), 0.78f, 1e-4f);
  // This point lies beyond the table's edge, which ends before 0.77, so only the net can be hit
  // here.
  EXPECT_NEAR(heightAt(0.9f, 0), 0.9325f, 1e-4f);
  EXPECT_EQ(heightAt(0.77f, 1), 0);
}

}  // namespace
