/*
 * Builds three decorations from plain boxes and glows, each on a pinned node that the caller may
 * still place. The paper is simulated: a component keeps a velocity per scrap and advances it by a
 * fixed step. The build-up is posed instead, with its light and flash worked out afresh from the
 * animator's time, so replaying it needs little more than showing its sparks again.
 */
#include "scenes/match/celebration.h"

#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/elements.h"
#include "scenes/kit/motion.h"

using namespace Theme;

namespace {

/// Just beyond the corners of the picture.
constexpr Vec2 kReach(235, 420);

/// Moves its node's children as scraps of paper.
class Confetti : public Component {
 public:
  // Starts the burst over. Scraps with an even index begin at the left edge and odd ones at the
  // right, and the velocity takes the opposite sign, so both sides shoot inwards. The paper has to
  // be among the node's children by the time this runs.
  void OnEnable() override {
    scraps.clear();
    for (const auto& node : GetNode().Children()) {
      const float side = scraps.size() % 2 ? 1 : -1;
      node->localPosition = {side * kReach.x, -120, 0};
      const Vec2 velocity(-side * random.Range(20.f, 1100.f), random.Range(700.f, 2400.f));
      scraps.push_back({*node, velocity, random.Range(70.f, 130.f), random.Range(0.f, 9.f), random.Range(3.f, 7.f)});
    }
  }

  void Animate() override {
    for (Scrap& scrap : scraps) {
      scrap.phase += scrap.flutter * Time::kStep;
      const Vec2 drift(45 * std::sin(scrap.phase * 0.5f), -scrap.fallSpeed);
      // Closes part of the gap to the drift in each step, so the launch speed dies away and a
      // steady fall of 70 to 130 remains, swaying by up to 45 sideways. The factor has to stay
      // well below 1, or the scraps would overshoot the drift.
      scrap.velocity = Lerp(scrap.velocity, drift, kDrag * Time::kStep);
      Vec3& position = scrap.node.localPosition;
      position += Vec3(scrap.velocity * Time::kStep, 0);
      // A scrap that sinks below -420 comes back at a random x, between 420 and 520 high, so the
      // rain does not run dry and the scraps do not return in one line.
      if (position.y < -kReach.y) {
        position = {random.Range(-kReach.x, kReach.x), kReach.y + random.Range(0.f, 100.f), 0};
      }
      scrap.node.SetLocalEuler({0, 0, 35 * scrap.phase});
      // The height swings between a quarter and the full size, which looks like paper tumbling. It
      // never reaches zero.
      scrap.node.localScale.y = 0.25f + 0.75f * std::abs(std::cos(scrap.phase));
    }
  }

 private:
  static constexpr float kDrag = 2.4f;

  struct Scrap {
    Node& node;
    Vec2 velocity;
    float fallSpeed, phase, flutter;
  };

  // Holds references to the children, so none of them may be destroyed while the component is
  // running.
  std::vector<Scrap> scraps;
  RandomSource random;
};

void AddInrushingSpark(Node& parent, RandomSource& random, Color color) {
  const float angle = random.Range(0.f, 360.f);
  Box& spark = AddBox(parent, {random.Range(16.f, 44.f), 4}, color, 2);
  spark.GetNode().SetLocalEuler({0, 0, angle});
  const Vec3 from = Euler({0, 0, angle}) * Vec3(random.Range(190.f, 300.f), 0, 0);
  // The random lead shifts each spark along its path, so they do not arrive together: with a lead
  // of 0.7, t = 0.5 gives way = 0.2. At t = 1 the remainder is the same as at t = 0, so the loop
  // has no visible seam.
  const auto rush = [&spark, from, lead = random.Value()](float t) {
    const float way = std::fmod(t + lead, 1.f);
    spark.GetNode().localPosition = from * (1 - Ease::In(way));
    spark.color.a = Swell(way);
  };
  spark.GetNode().Add<Animator>().State("Rush", random.Range(0.6f, 1.f), rush).Loop();
}

}  // namespace

Node& AddConfetti(Node& parent) {
  constexpr std::array kColors{kGold, kOrange, kSky, kWhite, kPink};
  Node& confetti = Pin(AddNode(parent, "Confetti"));
  for (std::size_t i = 0; i < 96; ++i) AddBox(confetti, {7, 12}, kColors[i % kColors.size()], 1.5f);
  confetti.Add<Confetti>();
  return confetti;
}

Node& AddRays(Node& parent, float diameter, Color color) {
  Node& rays = Pin(AddNode(parent, "Rays"));
  Spin(AddGlow(rays, diameter, color, 12).GetNode(), 24);
  Pulse(AddGlow(rays, diameter * 0.6f, color).GetNode(), 0.12f, 2);
  return rays;
}

Node& AddBuildUp(Node& parent, float seconds, Color color) {
  constexpr float kFlashFade = 0.5f;
  Node& root = Pin(AddNode(parent, "BuildUp"));
  Node& gathering = AddNode(root, "Gathering");
  RandomSource random;
  for (int i = 0; i < 26; ++i) AddInrushingSpark(gathering, random, i % 2 ? color : kWhite);
  Node& light = AddNode(gathering, "Light");
  AddGlow(light, 330, color);
  AddGlow(light, 170, kWhite);
  Box& flash = AddBox(root, kReach * 4.f, kWhite, 0);

  // For 2 seconds the flash starts at 1.82, is full at 2 and is gone at 2.5. `seconds` must be
  // longer than 0.18 for the rise to fit.
  const Curve flashAlpha{{seconds - 0.18f, 0}, {seconds, 1, Ease::In}, {seconds + kFlashFade, 0, Ease::Out}};
  // The state outlasts `seconds` by the fade, so tension passes 1 near the end; by then the
  // group's alpha is 0 and the flash covers the change. For 2 seconds the sparks fade in from 0.6
  // to 0.9. The throb takes the square of the tension, so it quickens towards the flash.
  const auto pose = [=, &gathering, &light, &flash, &group = gathering.Add<CanvasGroup>()](float t) {
    const float time = t * (seconds + kFlashFade);
    const float tension = time / seconds;
    group.alpha = time < seconds ? InverseLerp(0.3f, 0.45f, tension) : 0;
    light.localScale = Vec3(0.2f + Ease::In(tension) + 0.1f * Swell(9 * tension * tension));
    flash.color.a = flashAlpha(time);
    if (t >= 1) gathering.Hide();
  };
  // The pose hides the sparks when it ends, so they must be shown again at the start or a second
  // run would have none.
  root.Add<Animator>().State("BuildUp", seconds + kFlashFade, pose).At(0, [&gathering] { gathering.Show(); });
  return root;
}
