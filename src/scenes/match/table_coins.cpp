/*
 * Builds the coins that appear over the table, from code-made shapes and not from assets.
 * AddTableCoins hands BuildCoin to the CoinEmergenceSet as its way to make a coin, and BuildCoin
 * in turn hands BuildCollection to each CoinHit for the effect of a hit. Both are passed as
 * functions, so nothing is built here until those components call them.
 */
#include "scenes/match/table_coins.h"

#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "match/ball/ball_base.h"
#include "match/coins/coin_hit.h"
#include "scenes/kit/theme.h"

using namespace Theme;

namespace {

constexpr float kRadius = 0.085f, kThickness = 0.018f;
/// More than it looks: nobody can judge a ball's height to a finger's breadth.
constexpr float kReach = 0.11f;

// Ten points, 36 degrees apart, lie in turn on the full radius and on 0.47 of it. Sine gives x and
// cosine y, so point 0 is a tip straight up at (0, radius) and point 1 a notch at 36 degrees.
shapes::Outline Star(float radius) {
  shapes::Outline star;
  for (int i = 0; i < 10; ++i) {
    const float angle = kPi * static_cast<float>(i) / 5;
    star.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius * (i % 2 == 0 ? 1 : 0.47f));
  }
  return star;
}

// Each layer is narrower but thicker than the one below, 0.018, 0.020 and 0.024, so that it stands
// out on both faces and no two surfaces coincide.
Mesh CoinMesh() {
  const auto disc = [](float radius) { return shapes::Ellipse(Vec2(radius), 20); };
  Mesh coin = shapes::Extrude(disc(kRadius), kThickness, 0.004f).Paint(kGold.Shaded(1.35f));
  coin.Add(shapes::Extrude(disc(0.74f * kRadius), kThickness + 0.002f).Paint(Lerp(kGold, kOrange, 0.4f).Shaded(1.3f)));
  return coin.Add(shapes::Extrude(Star(0.56f * kRadius), kThickness + 0.006f).Paint(Color::Hex(0xfff4bf).Shaded(1.4f)));
}

/// Sparks, and a coin that leaps up and away.
Node& BuildCollection(Node& coin) {
  Node& burst = coin.AddChild("Collection");
  burst.Add<Particles>(ParticleStyle{.burst = 28,
                                     .lifetime = 0.7f,
                                     .speed = 1.1f,
                                     .gravity = 1.2f,
                                     .size = 0.11f,
                                     .overLife = {kWhite, kGold, kOrange}});
  Node& prize = burst.AddChild("Prize");
  prize.Add<MeshRenderer>(CoinMesh());
  prize.Add<Animator>().State("Leap", 0.8f, [&prize](float t) {
    // InBack dips below zero before it reaches 1, so the prize first swells past 1.5 and then
    // shrinks to nothing while it rises half a unit and spins twice.
    prize.localPosition.y = Eased(0.f, 0.5f, t, Ease::OutCubic);
    prize.localScale = Vec3(1.5f * (1 - Ease::InBack(t)));
    prize.SetLocalEuler({0, 720 * Ease::Out(t), 0});
  });
  return burst;
}

CoinHit& BuildCoin(Node& parent) {
  Node& node = parent.AddChild("Coin");
  node.Hide();
  node.Add<SphereCollider>(kReach).isTrigger = true;

  Node& floater = node.AddChild("Floater");
  auto& animator = floater.Add<Animator>();
  // Scale and bobbing act on the floater, so the trigger on the parent node keeps its size and
  // place.
  const auto appear = [&floater](float t) { floater.localScale = Vec3(Ease::OutBack(t)); };
  animator.State("Appear", 0.4f, appear).Then("Bob");
  animator.State("Bob", 1.6f, [&floater](float t) { floater.localPosition.y = 0.02f * Swell(t); }).Loop();

  Node& model = floater.AddChild("CoinModel");
  // The first child of the parent starts at 0 degrees, the fourth at 105.
  model.SetLocalEuler({0, 35.f * static_cast<float>(node.SiblingIndex()), 0});  // So that they do not turn in step.
  model.Add<MeshRenderer>(CoinMesh(), Material{.gloss = 0.8f});
  auto& glow = model.Add<SpriteRenderer>(SoftDot(), Vec2(4.4f * kRadius), SpriteRenderer::Facing::Camera);
  glow.material.color = kGold.WithAlpha(0.4f);

  auto& coin = node.Add<CoinHit>();
  coin.coinModel = model;
  coin.rotationSpeed = 2.5f;
  coin.getParticle = BuildCollection;
  return coin;
}

}  // namespace

CoinEmergenceSet& AddTableCoins(Node& root, BallBase& ball) {
  auto& coins = root.AddChild("Coins").Add<CoinEmergenceSet>();
  coins.coinHit = BuildCoin;
  coins.ball = ball;
  return coins;
}
