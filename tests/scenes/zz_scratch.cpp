/*
 * Builds a table scene with a ball, its trail and three rackets, then prints frame timings and
 * saves a picture for three camera setups. It checks nothing, and GoogleTest skips it unless
 * disabled tests are asked for.
 */
#include <gtest/gtest.h>
#include <chrono>
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"
#include "scenes/props/arena.h"
#include "scenes/props/ball_model.h"
#include "scenes/props/rackets.h"
#include "scenes/props/table.h"
#include "scenes/props/table_picture.h"
#include "support/frames.h"
static double now() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
// Times the first frame apart from the 100 that follow, so one-off work does not blur their
// minimum and median. The cpu figure is processor time per frame in milliseconds where clock()
// ticks a million times a second: 250000 ticks over 100 frames print as 2.5.
static void Shot(std::string n) {
  double t = now();
  Renderer::Draw();
  Renderer::Finish();
  double f = now() - t;
  std::vector<double> v;
  clock_t c = clock();
  for (int i = 0; i < 100; i++) {
    t = now();
    Renderer::Draw();
    Renderer::Finish();
    v.push_back(now() - t);
  }
  std::sort(v.begin(), v.end());
  printf("%s first %.0f min %.2f med %.2f cpu %.1f calls %d\n", n.c_str(), f, v[0], v[50], (clock() - c) / 1e5,
         Renderer::DrawCalls());
  Renderer::Capture().SavePng("/tmp/scratch-render/" + n + ".png");
}
TEST(DISABLED_Zz, Look) {
  Node& r = World::Get().SceneRoot();
  AddArena(r);
  Table t = AddTable(r);
  Node& b = r.AddChild();
  AddBallModel(b);
  AddBallTrail(b).gradient = BallTrails::Normal();
  // Moves the ball one step a frame so that the trail has a path to draw. Dividing by 19 makes s
  // run from 0 to 1 inclusive. The height falls from 1.1 to about 0.8 near s = 0.6 and climbs to
  // 1.0; the landing mark below sits under that low point, at x 0.1 and z -0.46, and the shadow
  // under the end of the path.
  for (int i = 0; i < 20; i++) {
    float s = i / 19.f;
    b.localPosition = {-.2f + .5f * s, .8f + std::abs(s - .6f) * .5f, .2f - 1.1f * s};
    RunFrames(1);
  }
  AddBallShadow(r).GetNode().localPosition = {.3, .78, -.9};
  auto& m = AddLandingMark(r).GetNode();
  m.Show();
  m.localPosition = {.1, .78, -.46};
  {
    auto& p = r.AddChild();
    p.localPosition = {.35, 1.1, -1.6};
    p.localScale = Vec3(1.6);
    p.SetLocalEuler({15, 25, 30});
    BuildRacket(p, 0);
    auto& e = r.AddChild();
    e.localPosition = {-.3, 1.1, 1.9};
    e.localScale = Vec3(1.8);
    e.SetLocalEuler({0, 140, 30});
    BuildRacket(e, 12);
    auto& f = r.AddChild();
    f.localPosition = {-.35, 1.1, -1.6};
    f.localScale = Vec3(1.6);
    f.SetLocalEuler({0, -60, -40});
    BuildRacket(f, 1);
  }
  Camera& c = AddCamera(r, {0, 2.4, -3.1}, {}, 64);
  c.GetNode().SetLocalEuler({33, 0, 0});
  Shot("a");
  c.GetNode().localPosition = {1.5, 3.5, -4.3};
  c.GetNode().SetLocalEuler({36.5, -20, 0});
  t.board.material.texture = TableTextures()[1];
  for (int i : {0, 1}) {
    auto& n = r.AddChild();
    n.localPosition = {.2 + .9 * i, .5, -2.3};
    n.Add<SpriteRenderer>(TablePicture(i), Vec2(.6), SpriteRenderer::Facing::Camera);
    n.layer = 2;
  }
  Shot("b");
  t.board.material.texture = TableTextures()[0];
  c.GetNode().localPosition = {0, 2.4, -3.1};
  c.GetNode().SetLocalEuler({30, 0, 0});
  c.fieldOfView = 46;
  c.viewport = {0, 0, 1, .5};
  // Clears bit 2, which leaves out the sprites put on layer 2 for the shot before.
  c.layers = ~4u;
  Camera& d = AddCamera(r, {-2, 3.5, 4.3}, {1, 0, -2}, 55);
  // Takes the other half of the picture, so the two cameras do not overlap.
  d.viewport = {0, .5, 1, .5};
  d.roll = 180;
  d.layers = ~4u;
  Shot("c");
}
