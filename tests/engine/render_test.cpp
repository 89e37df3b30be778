/*
 * Draws small scenes and reads the resulting pixels back. The fixture supplies a window of fixed
 * size and a camera; tests place flat cards with AddCard, unlit so that their colours arrive
 * unchanged, and Shows projects a point of the world through a camera to find the pixel to
 * compare. The tests at the end need no scene: they measure meshes by the volume that they enclose
 * and send a bitmap through a file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <span>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/studio.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"
#include "support/frames.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A scene with one camera that looks at the origin from -z, in a window with bars at its sides.
class Rendering : public testing::Test {
 protected:
  // The member initialisers run before this body, so the camera already exists when the window
  // gets its size and has to follow the change.
  Rendering() { Screen::Resize(120, 160); }

  static Node& AddCard(Node& parent, Vec3 position, Color color, float side = 0.5f) {
    Node& node = parent.AddChild();
    node.localPosition = position;
    node.Add<MeshRenderer>(shapes::Quad(Vec2(side)), Material{.color = color, .lit = false});
    return node;
  }

  /// Whether the picture has that colour where `viewer` shows the point.
  static testing::AssertionResult Shows(const Camera& viewer, Vec3 point, Color expected) {
    const glm::ivec2 at = Vec2(viewer.WorldToScreenPoint(point));
    // Screen points count y from the bottom, rows of a bitmap from the top. The picture is
    // captured anew at each call, so a change to the scene shows in the next check.
    const Color seen = Renderer::Capture().At(at.x, Screen::Height() - 1 - at.y).ToColor();
    if (glm::length(Vec3(seen.r - expected.r, seen.g - expected.g, seen.b - expected.b)) < 0.03f) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "saw " << seen.r << ", " << seen.g << ", " << seen.b;
  }

  // Must be declared before the camera, whose initialiser uses it.
  Node& root = World::Get().SceneRoot();
  Camera& camera = AddCamera(root, {0, 0, -4}, {}, 60);
};

TEST_F(Rendering, XIsRightYIsUpAndTheStageLiesBetweenBlackBars) {
  camera.background = kBlue;
  AddCard(root, {1, 1, 0}, kRed);
  const Bitmap picture = Renderer::Capture();
  // At distance 4 and an angle of 60 the half height is 4 * tan 30 = 2.31 units for 80 pixels, or
  // 34.6 pixels a unit. The point (1, 1) thus falls at 60 + 34.6 across and 80 - 34.6 down. The
  // stage is 90 pixels wide, which leaves 15 at each side.
  EXPECT_EQ(picture.At(94, 45), Pixel::From(kRed));
  EXPECT_EQ(picture.At(15, 45), Pixel::From(kBlue));
  EXPECT_EQ(picture.At(14, 45), Pixel::From(Color::Black()));
}

TEST_F(Rendering, NearHidesFarAndSeeThroughThingsBlendFromFarToNear) {
  Node& glass = AddCard(root, {0, 0, -2}, kBlue.WithAlpha(0.5f));
  AddCard(root, {0, 0, -1}, kGreen.WithAlpha(0.5f));
  AddCard(root, {0, 0, 0}, kRed);
  AddCard(root, {0, 0, 1}, Color::White());
  // Made from near to far, so drawing in order of creation would fail. Red hides white; half green
  // over it gives (0.5, 0.5, 0), and half blue over that (0.25, 0.25, 0.5). Additive glass keeps
  // what is behind it and adds 0.5 of blue.
  EXPECT_TRUE(Shows(camera, {}, {0.25f, 0.25f, 0.5f}));
  glass.Get<MeshRenderer>().material.blend = Blend::Additive;
  EXPECT_TRUE(Shows(camera, {}, {0.5f, 0.5f, 0.5f}));
  glass.layer = 3;
  // A mask of 1 leaves only layer 0, so the glass on layer 3 is no longer drawn.
  camera.layers = 1;
  EXPECT_TRUE(Shows(camera, {}, {0.5f, 0.5f, 0}));
}

TEST_F(Rendering, SlantedEdgesAreSmooth) {
  AddCard(root, {}, kRed, 1).SetLocalEuler({0, 0, 10});
  const Bitmap picture = Renderer::Capture();
  const std::span pixels(picture.Data(), picture.Width() * picture.Height());
  // Without smoothing a pixel would be either full red or background, and the count would be 0.
  // The four edges are about 139 pixels long together.
  EXPECT_GT(std::ranges::count_if(pixels, [](Pixel pixel) { return pixel.r > 20 && pixel.r < 235; }), 60);
}

TEST_F(Rendering, EachHalfOfASplitScreenDrawsAndAnswersForItself) {
  camera.viewport = {0, 0, 1, 0.5f};
  Camera& opposite = AddCamera(root, {0, 1, 4}, {}, 60);
  opposite.viewport = {0, 0.5f, 1, 0.5f};
  opposite.roll = 180;
  const Vec3 point(1, 0.7f, 0);
  // The second camera stands behind the card and would otherwise look at its hidden side.
  AddCard(root, point, kRed).Get<MeshRenderer>().material.twoSided = true;
  for (const Camera* viewer : {&camera, &opposite}) {
    EXPECT_TRUE(Shows(*viewer, point, kRed));
    const Vec2 touch = viewer->WorldToScreenPoint(point);
    EXPECT_EQ(camera.Owns(touch), viewer == &camera);
    EXPECT_EQ(opposite.Owns(touch), viewer == &opposite);
    const Ray ray = viewer->ScreenPointToRay(touch);
    // There and back: the ray through the point's own pixel, followed for the point's distance,
    // must end at the point.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-4f);
  }
  // The point lies above this camera's line of sight to the origin, so only the roll of 180 puts
  // it below the centre.
  EXPECT_LT(opposite.WorldToScreenPoint(point).y, opposite.PixelRect().Center().y);
}

TEST_F(Rendering, ManyNodesOfOneMaterialCostNoMoreDrawCallsThanOne) {
  AddCard(root, {}, kRed);
  Renderer::Draw();
  const int callsForOne = Renderer::DrawCalls();
  // The cards differ in colour and place, so neither may split the batch.
  for (int i = 0; i < 50; ++i) AddCard(root, {i / 50.f, 0, 0}, Color::Grey(i / 50.f));
  Renderer::Draw();
  EXPECT_EQ(Renderer::DrawCalls(), callsForOne);
}

TEST_F(Rendering, TexturesStandUprightAndTakePatchesBeforeAndAfterTheirFirstDrawing) {
  const Texture atlas(
      Bitmap::FromSvg(R"(<svg width="2" height="2"><rect width="2" height="1" fill="#f00"/></svg>)", 16));
  // The picture is 16 pixels square with its rows counted from the top, so this patch is the lower
  // left quarter.
  atlas.Write(0, 8, Bitmap(8, 8, Pixel::From(kGreen)));
  root.AddChild().Add<SpriteRenderer>(atlas, Vec2(2));
  EXPECT_TRUE(Shows(camera, {0.5f, 0.5f, 0}, kRed));
  EXPECT_TRUE(Shows(camera, {-0.5f, -0.5f, 0}, kGreen));
  // The checks above have already drawn the texture, so this patch must reach a picture that is in
  // use.
  atlas.Write(8, 8, Bitmap(8, 8, Pixel::From(kBlue)));
  EXPECT_TRUE(Shows(camera, {0.5f, -0.5f, 0}, kBlue));
}

TEST_F(Rendering, AStudioIsSeenOnlyThroughItsPictureWhichFollowsIt) {
  camera.background = kBlue;
  Node& set = root.AddChild();
  // At distance 1 an angle of 90 shows 2 units of height, the size of the sprite below, so a point
  // in the set appears at the same coordinates on the sprite.
  AddCamera(set, {0, 0, -1}, {}, 90);
  Node& model = AddCard(set, {0.5f, 0.5f, 0}, kRed);
  const Texture picture = set.Add<Studio>(Vec2(300)).Picture();
  EXPECT_TRUE(Shows(camera, {0.5f, 0.5f, 0}, kBlue));
  root.AddChild().Add<SpriteRenderer>(picture, Vec2(2));
  EXPECT_TRUE(Shows(camera, {0.5f, 0.5f, 0}, kRed));
  model.localPosition.y = -0.5f;
  EXPECT_TRUE(Shows(camera, {0.5f, 0.5f, 0}, kBlue));
}

TEST_F(Rendering, APhotographIsTakenOnceAndOnlyWhenShown) {
  int builds = 0;
  Node& frame = root.AddChild();
  const Texture photograph = Photograph(Vec2(100), [&](Node& set) {
    ++builds;
    AddCamera(set, {0, 0, -1}, {}, 60);
    AddCard(set, {}, kGreen);
  });
  frame.Add<SpriteRenderer>(photograph, Vec2(2));
  frame.Hide();
  Renderer::Draw();
  // A hidden sprite must not cause the set to be built; the later draws then share a single build.
  EXPECT_EQ(builds, 0);
  frame.Show();
  Renderer::Draw();
  RunFrames(1);
  EXPECT_TRUE(Shows(camera, {}, kGreen));
  EXPECT_EQ(builds, 1);
}

TEST_F(Rendering, AnImageEffectChangesItsCamerasPictureWhileEnabled) {
  struct Average : ImageEffect {
    CameraImage Apply(CameraImage source) override { return source.Resampled(2, 2).Resampled(1, 1); }
  };
  // The card covers heights 0 to 10 and so the upper half of the view. Averaged with the black
  // lower half, the whole picture becomes half red.
  AddCard(root, {0, 5, 0}, kRed, 10);
  auto& effect = camera.GetNode().Add<Average>();
  EXPECT_TRUE(Shows(camera, {0, 1, 0}, kRed.Shaded(0.5f)));
  effect.SetEnabled(false);
  EXPECT_TRUE(Shows(camera, {0, 1, 0}, kRed));
}

TEST_F(Rendering, TrailsAndSparksShowForTheirTimeAndThenGo) {
  Node& comet = root.AddChild();
  comet.Add<TrailRenderer>(0.5f, Gradient{kRed}).time = 0.5f;
  // Eight frames from -1 to 1, about 0.13 seconds, so the trail at the origin is still young.
  // Steps of 0.25 are exact in binary, which makes the loop end at exactly 1.
  for (comet.localPosition.x = -1; comet.localPosition.x < 1; comet.localPosition.x += 0.25f) RunFrames(1);
  Node& sparks = root.AddChild();
  sparks.localPosition.y = 1;
  sparks.Add<Particles>(ParticleStyle{.lifetime = 0.5f, .size = 0.5f, .overLife = {kGreen}});
  EXPECT_TRUE(Shows(camera, {}, kRed));
  EXPECT_TRUE(Shows(camera, {0, 1, 0}, kGreen));
  RunSeconds(0.6f);
  EXPECT_TRUE(Shows(camera, {}, Color::Black()));
  EXPECT_TRUE(Shows(camera, {0, 1, 0}, Color::Black()));
}

/// Positive only if every face looks outwards, and right only if the surface is closed.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    // The shift keeps the origin off the faces. A missing face in a plane through the origin would
    // add nothing to the sum and go unnoticed.
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(1, 2, 3); };
    // The signed volume of the tetrahedron between the origin and the triangle; on a closed
    // surface the parts outside cancel out.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Shapes, SolidsAreClosedAndFaceOutwards) {
  const shapes::Outline hook = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {1, 0}};
  // The rounded box is a core of 1, six slabs of 0.5, twelve quarter cylinders (0.75 pi) and eight
  // corners that make one ball (pi / 6). The hook has area 3 and depth 2. The disc loses a ring of
  // section 0.02 at either rim, its centroid at radius 1 - 0.2 / 3. Mirroring reverses the winding
  // of triangles, so that box is positive only if Scale turns them back.
  const struct {
    const char* name;
    Mesh mesh;
    float volume;
  } cases[] = {
      {"box", shapes::Box({1.525f, 0.06f, 2.74f}), 0.2507f},
      {"mirrored box", shapes::Box({1, 2, 3}).Turn({10, 20, 30}).Scale({-1, 1, 1}), 6},
      {"rounded box", shapes::RoundedBox(Vec3(2), 0.5f, 6), 1 + 3 + 0.75f * kPi + kPi / 6},
      {"sphere", shapes::Sphere(1, 64), 4 * kPi / 3},
      {"cylinder", shapes::Cylinder(1, 2, 64), 2 * kPi},
      {"concave extrusion", shapes::Extrude(hook, 2), 6},
      {"bevelled disc", shapes::Extrude(shapes::Ellipse(Vec2(1), 64), 1, 0.2f), kPi * (1 - 0.08f * (1 - 0.2f / 3))},
  };
  for (const auto& [name, mesh, volume] : cases) {
    // One part in a hundred allows for round shapes made of flat faces.
    EXPECT_NEAR(Volume(mesh), volume, volume / 100) << name;
    EXPECT_EQ(std::ranges::count(FindEdges(mesh), MeshEdge::kOpen, &MeshEdge::neighbour), 0) << name;
  }
}

TEST(Bitmap, SurvivesAPngFileAndRefusesWhatItCannotReadOrWrite) {
  // The process id keeps test programs that run at the same time off each other's file.
  const std::filesystem::path file = testing::TempDir() + "bitmap" + std::to_string(getpid()) + ".png";
  Bitmap bitmap(3, 2);
  bitmap.At(2, 0) = Pixel::From(kRed.WithAlpha(0.5f));
  bitmap.SavePng(file);
  EXPECT_EQ(Bitmap::LoadPng(file).At(2, 0), bitmap.At(2, 0));
  // The parent of this path is a file and not a folder, so it cannot be written.
  EXPECT_THROW(bitmap.SavePng(file / "below.png"), std::runtime_error);
  std::filesystem::remove(file);
  EXPECT_THROW(Bitmap::LoadSvg(file), std::runtime_error);
}

}  // namespace
