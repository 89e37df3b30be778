/*
 * Builds a net as a body and two posts under a root at the height of the table top, each a node of
 * its own. Only the body gets a collider and the tag; the posts are just for show. Heights in the
 * meshes count from the table top.
 */
#include "scenes/props/net.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/node.h"
#include "scenes/kit/theme.h"
#include "scenes/props/table.h"

namespace {

constexpr float kBounce = 0.1f;
constexpr float kTape = 0.013f;
constexpr float kWeave = 0.024f;

constexpr Color kTapeWhite = Color::Grey(1.25f);  // White on its shaded side too.
constexpr Color kCord = Theme::kNight;
constexpr Color kPost = Color::Hex(0x1b2338);
constexpr Color kPostCap = Theme::kOrange;

/// One cell of the weave: a cord along two of its sides.
Color WeaveColor(Vec2 uv) { return kCord.WithAlpha(std::min(uv.x, uv.y) < 0.25f ? 0.9f : 0.1f); }

Node& AddBody(Node& net) {
  static const Texture weave =
      Texture::Painted([] { return Bitmap::Paint(16, 16, WeaveColor); }, {.repeat = true, .mipmaps = true});
  Node& body = net.AddChild("NetBody");
  body.tag = "Net";
  auto& collider = body.Add<BoxCollider>(Vec3(kNetLength, kNetHeight, kNetThickness));
  // Raised by half its height, the box spans from the table top to the tape instead of sinking
  // halfway into the table.
  collider.center.y = kNetHeight / 2;
  collider.bounce = kBounce;

  Mesh hems =
      shapes::Box({kNetLength, kTape, kNetThickness / 2}).Move({0, kNetHeight - kTape / 2, 0}).Paint(kTapeWhite);
  hems.Add(shapes::Box({kNetLength, 0.006f, kNetThickness / 2}).Move({0, 0.003f, 0}).Paint(kCord));
  body.Add<MeshRenderer>(std::move(hems));

  // The cords end at the tape's lower edge, 0.1395 up, so the two do not overlap.
  Mesh cords = shapes::Quad({kNetLength, kNetHeight - kTape}).Move({0, (kNetHeight - kTape) / 2, 0});
  // One unit of texture is one cell, so the length takes about 76 cells; this needs the texture to
  // repeat.
  cords.MapTexture([](const Vertex& v) { return Vec2(v.position) / kWeave; });
  body.Add<MeshRenderer>(
      std::move(cords),
      Material{.texture = weave, .lit = false, .blend = Blend::Transparent, .twoSided = true, .smoothEdges = false});
  return body;
}

/// A post with the clamp that reaches in to the table; `side` is -1 on the left and 1 on the right.
Node& AddPost(Node& net, float side) {
  constexpr float kOverhang = (kNetLength - kTableTop.width) / 2;
  Mesh mesh = shapes::Box({0.028f, kNetHeight + 0.03f, 0.028f}).Move({0, kNetHeight / 2 - 0.015f, 0});
  // Minus `side` points back to the table: the left post's arm reaches towards +x.
  mesh.Add(shapes::Box({kOverhang, 0.026f, 0.034f}).Move({-side * kOverhang / 2, -0.017f, 0}));
  // Paint here colours the whole mesh so far, post and arm included, so the cap has to be added
  // afterwards to keep its own colour.
  mesh.Add(shapes::Box({0.07f, 0.085f, 0.06f}).Move({-side * (kOverhang + 0.012f), -0.03f, 0})).Paint(kPost);
  mesh.Add(shapes::Box({0.032f, 0.016f, 0.032f}).Move({0, kNetHeight + 0.004f, 0}).Paint(kPostCap));
  Node& post = net.AddChild("NetPost");
  post.localPosition.x = side * kNetLength / 2;
  post.Add<MeshRenderer>(std::move(mesh));
  return post;
}

}  // namespace

Net AddNet(Node& parent) {
  Node& root = parent.AddChild("Net");
  root.localPosition.y = kTableHeight;
  return {root, AddBody(root), AddPost(root, -1), AddPost(root, 1)};
}
