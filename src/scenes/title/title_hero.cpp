/*
 * Puts together the upper part of the title from lights, a racket showcase and a logo, and sets
 * them moving with looped or one-off animations. The ball and the sparkles are added to the parent
 * of the racket node, so they share the showcase's space without becoming children of the node
 * that is returned for the model.
 */
#include "scenes/title/title_hero.h"

#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/trail_renderer.h"
#include "scenes/kit/elements.h"
#include "scenes/kit/motion.h"
#include "scenes/props/ball_model.h"
#include "scenes/props/racket_stand.h"
#include "text/title.h"

using namespace Theme;

namespace {

constexpr Vec2 kShowcaseSize{450, 244};
constexpr float kShowcaseY = 84;

void AddLights(Node& canvas) {
  Node& lights = AddNode(canvas, "Lights", {}, {0, kShowcaseY + 14});
  Spin(AddGlow(lights, 440, kSky.WithAlpha(0.3f), 12).GetNode(), 70);
  Pulse(AddGlow(lights, 330, kSky.WithAlpha(0.5f)).GetNode(), 0.1f, 4);
}

void AddLogo(Node& canvas) {
  Node& logo = AddNode(canvas, "titleLogo", {}, {0, 282});
  AddImage(logo, Sprite::Svg("art/logo.svg"), {400, 92});
  Label& tagline = AddRibbon(logo, Text::Tagline, {216, 32});
  tagline.fontSize = 17;
  tagline.letterSpacing = 3;
  // Moves the label's parent rather than the label, so that the ribbon and its text shift
  // together.
  tagline.GetNode().Parent()->localPosition.y = -56;
  PopIn(logo, 0.1f);
}

/// Where the ball is after that share of a lap: a leaning ring round the racket, flown faster on its near side.
Vec3 OrbitPoint(float lap) {
  // The sine term is 0 at laps 0 and 1, so the ring closes. It makes the angle run at 1.35 times
  // the even pace at lap 0, where z is -0.13, and at 0.65 times at lap 0.5, on the other side.
  const float angle = 2 * kPi * lap + 0.35f * std::sin(2 * kPi * lap);
  return Euler({0, 0, 14}) * Vec3(0.2f * std::sin(angle), -0.05f * std::cos(angle), -0.13f * std::cos(angle));
}

void AddOrbitingBall(Node& set) {
  Node& ball = set.AddChild("Ball");
  Node& model = AddBallModel(ball).GetNode();
  model.localScale = Vec3(0.5f);
  // The halo and the trail hang on the ball, not on the model, so the model's half scale and its
  // tumbling do not affect them.
  ball.AddChild("Halo").Add<SpriteRenderer>(SoftDot(), Vec2(0.1f), SpriteRenderer::Facing::Camera).material.color =
      kGold.WithAlpha(0.55f);
  ball.Add<TrailRenderer>(0.032f, Gradient{kWhite.WithAlpha(0.9f), kGold.WithAlpha(0.75f), kOrange.WithAlpha(0.5f),
                                           kOrange.WithAlpha(0)})
      .time = 0.9f;

  const auto fly = [&ball, &model](float lap) {
    ball.localPosition = OrbitPoint(lap);
    // Three whole turns about x and two about y in a lap, so the pose at the end matches the start
    // and the loop shows no jump.
    model.SetLocalEuler({1080 * lap, 720 * lap, 0});
  };
  // Puts the ball on its ring at once instead of leaving it at the centre until the animator first
  // runs.
  fly(0);
  ball.Add<Animator>().State("Orbit", 3.2f, fly).Loop();
}

void AddSparkles(Node& set) {
  Node& source = set.AddChild("Sparkles");
  source.localPosition.z = 0.2f;
  // Nine a second, each living 2.6 seconds, keeps about 23 in view; they start and end
  // transparent, so none pops in or out.
  source.Add<Particles>(ParticleStyle{.burst = 0,
                                      .perSecond = 9,
                                      .lifetime = 2.6f,
                                      .speed = 0.075f,
                                      .size = 0.006f,
                                      .endSize = 0.016f,
                                      .overLife = {kSky.WithAlpha(0), kSky, kWhite, kWhite.WithAlpha(0)}});
}

}  // namespace

Node& AddTitleHero(Node& canvas) {
  AddLights(canvas);
  Node& racket = AddRacketShowcase(AddNode(canvas, "Showcase", kShowcaseSize, {0, kShowcaseY}), kShowcaseSize);
  AddOrbitingBall(*racket.Parent());
  AddSparkles(*racket.Parent());
  AddLogo(canvas);
  return racket;
}
