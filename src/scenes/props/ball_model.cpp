/*
 * Makes the ball's visible parts: a painted sphere, a trail, and two flat marks for the table top.
 * The marks share one helper for height and draw order, and their round textures are computed from
 * the distance to the centre and kept for later calls.
 */
#include "scenes/props/ball_model.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"
#include "scenes/kit/theme.h"
#include "scenes/props/table.h"

namespace {

constexpr float kRadius = 0.036f;
/// Brighter than white, so that even the ball's shaded side stands out from the table.
constexpr float kGlow = 1.4f;

constexpr Color kShell = Color::Hex(0xfff0d8);

/// A round picture whose colour depends on the distance from its centre: 0 there, 1 at its rim.
Texture Round(Color (*colorAt)(float)) {
  // The edge midpoints of the square give 1, but its corners give about 1.41, so `colorAt` must
  // cope with values above 1. Both users fade to transparent by then.
  return Texture::Painted(
      [colorAt] { return Bitmap::Paint(64, 64, [&](Vec2 uv) { return colorAt(2 * glm::distance(uv, Vec2(0.5f))); }); });
}

SpriteRenderer& AddTableMark(Node& parent, std::string name, const Texture& texture, float size) {
  Node& node = parent.AddChild(std::move(name));
  node.localPosition.y = kTableHeight;
  auto& sprite = node.Add<SpriteRenderer>(texture, Vec2(size), SpriteRenderer::Facing::Up);
  sprite.material.order = -1;  // Beneath the net and the trail, from wherever they are seen.
  return sprite;
}

}  // namespace

MeshRenderer& AddBallModel(Node& ball) {
  // Normals near the horizontal mark the equator, which becomes the band, 70% of the way to
  // orange.
  Mesh mesh = shapes::Sphere(kRadius, 16).Paint([](const Vertex& v) {
    return (std::abs(v.normal.y) < 0.1f ? Lerp(kShell, Theme::kOrange, 0.7f) : kShell).Shaded(kGlow);
  });
  // Turned only after painting, so the band tilts with the mesh instead of staying level.
  return ball.AddChild("BallModel").Add<MeshRenderer>(mesh.Turn({0, 0, 30}));
}

TrailRenderer& AddBallTrail(Node& ball) { return ball.Add<TrailRenderer>(1.7f * kRadius, BallTrails::Smash()); }

Gradient BallTrails::Normal() { return {Color::Grey(1, 0.7f), Theme::kSky.WithAlpha(0.35f), Theme::kSky.WithAlpha(0)}; }

Gradient BallTrails::Cut() {
  return {Theme::kMint.WithAlpha(0.85f), Theme::kMint.WithAlpha(0.45f), Theme::kMint.WithAlpha(0)};
}

Gradient BallTrails::Smash() {
  return {Theme::kGold.WithAlpha(0.95f), Theme::kOrange.WithAlpha(0.7f), Theme::kOrange.WithAlpha(0)};
}

SpriteRenderer& AddBallShadow(Node& parent) {
  static const Texture spot =
      Round([](float r) { return Theme::kNight.WithAlpha(0.6f * (1 - glm::smoothstep(0.5f, 1.f, r))); });
  // The spot is 0.115 across. Its dark core reaches half way out, to 0.029, just inside the ball's
  // radius of 0.036, and the fading edge shows around it.
  return AddTableMark(parent, "BallShadow", spot, 3.2f * kRadius);
}

SpriteRenderer& AddLandingMark(Node& parent) {
  // Opacity is 0.2 up to r = 0.6, rises to full at 0.72, and falls from 0.88 to nothing at 0.98,
  // which leaves a clear margin at the picture's edge.
  static const Texture ring = Round([](float r) {
    const float inside = 1 - glm::smoothstep(0.88f, 0.98f, r);
    return Color::Grey(1, inside * Lerp(0.2f, 1.f, glm::smoothstep(0.6f, 0.72f, r)));
  });
  SpriteRenderer& mark = AddTableMark(parent, "LandingMark", ring, 0.15f);
  mark.material.color = Theme::kGold.Shaded(1.5f).WithAlpha(0.5f);
  mark.GetNode().Hide();
  return mark;
}
