/*
 * Builds the whole draw animation: one tree for each rarity, one shared place for the prize, a
 * veil and a skip button, and hands them to the GachaManager. Most parts are posed as pure
 * functions of the seconds since the draw began, through OnTimeline, so they keep in step by
 * sharing kRattles and kBurst and need no signals between them. Parts with motions of their own
 * hang below a cue, which stays hidden until the burst.
 */
#include "scenes/economy/gacha_animation.h"

#include "economy/rackets/gacha_manager.h"
#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "scenes/economy/rarity_look.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motion.h"
#include "scenes/match/celebration.h"
#include "scenes/props/racket_stand.h"
#include "text/common.h"

using namespace Theme;

namespace {

// The timeline, in seconds.
constexpr float kLength = GachaManager::kAnimationSeconds;
// The times must stay in rising order with room for kRattleLength between them. The rattles end at
// 0.93, 1.38 and 1.83, each before the next begins and the last before the burst at 2. The first
// time is also the moment the falling capsule lands.
constexpr std::array kRattles{0.55f, 1.f, 1.45f};
constexpr float kRattleLength = 0.38f;
constexpr float kBurst = 2;

constexpr float kCapsuleSize = 190;
constexpr Vec2 kMiddle{0, 40};

/// Poses a node from the seconds since the draw began.
Animator::Clip& OnTimeline(Node& node, std::function<void(float)> pose) {
  // The animator counts from 0 to 1 over the clip, and the factor turns that into seconds, so that
  // a pose can compare its time with kBurst directly. Events put on the returned clip with At
  // still need the fraction, seconds / kLength.
  return node.Add<Animator>().State("Draw", kLength, [pose = std::move(pose)](float t) { pose(t * kLength); });
}

/// How far something that begins at `start` has got, from 0 to 1.
float Progress(float time, float start, float length) { return InverseLerp(start, start + length, time); }

/// The colour that gives the rarity away, one step with each rattle.
Color HintAt(float time, int rarity) {
  // Counts the colour changes so far: 0 before 1 second, 1 from there and 2 from 1.45. The rarity
  // caps it, so rarity 0 keeps its colour, rarity 1 changes once and rarity 2 twice.
  const int steps = (time >= kRattles[1]) + (time >= kRattles[2]);
  return kRarityColors.at(std::min(rarity, steps));
}

/// A holder whose content is shown from `start` on, so that its own motions begin then.
Node& AddCue(Node& parent, float start) {
  // The clip runs on the outer node, which stays active. On the content itself it would sit on the
  // very node that is hidden until the clip shows it.
  Node& cue = AddNode(parent, "Cue");
  Node& content = AddNode(cue, "Content");
  content.Hide();
  OnTimeline(cue, [&content, start](float time) { content.SetActive(time >= start); });
  return content;
}

// Only the border is seen, as the fill stays transparent. The ring grows from 152 units to
// `diameter` in 0.55 seconds while its border thins from 17 to 1 and fades.
void AddShockwave(Node& parent, float start, float diameter, Color color) {
  Box& ring = AddBox(parent, {}, color.WithAlpha(0), diameter);
  OnTimeline(ring.GetNode(), [=, &ring](float time) {
    const float t = Progress(time, start, 0.55f);
    ring.GetNode().size = Vec2(Eased(kCapsuleSize * 0.8f, diameter, t, Ease::OutCubic));
    ring.borderWidth = 1 + 16 * (1 - t);
    // Before the start t is 0, which by itself would mean full alpha, so the waiting ring has to
    // be hidden explicitly.
    ring.borderColor = color.WithAlpha(time < start ? 0 : 1 - t);
  });
}

// The random source is seeded with the count, so the same count scatters its stars the same way
// each time.
void AddStarBurst(Node& parent, float start, int count, float reach, Color color) {
  RandomSource random(count);
  for (int i = 0; i < count; ++i) {
    // Every third star is white and 14 wide; the others are 22 or 30 and take the colour.
    Image& star = AddImage(parent, Icon("star"), Vec2(14.f + 8 * static_cast<float>(i % 3)), i % 3 ? color : kWhite);
    // Each star gets a random direction inside its own slice of the circle, which keeps the burst
    // even. With 12 stars, star 3 flies somewhere between 90 and 120 degrees.
    const float angle = 360.f * (static_cast<float>(i) + random.Value()) / static_cast<float>(count);
    const Vec3 goal = Euler({0, 0, angle}) * Vec3(reach * random.Range(0.5f, 1.f), 0, 0);
    OnTimeline(star.GetNode(), [=, &star, length = random.Range(0.6f, 1.1f)](float time) {
      const float t = Progress(time, start, length);
      star.GetNode().localPosition = goal * Ease::OutCubic(t) - Vec3(0, 60 * t * t, 0);
      star.GetNode().SetLocalEuler({0, 0, angle + 260 * t});
      star.color.a = time < start ? 0 : 1 - Ease::InCubic(t);
    });
  }
}

/// Degrees. Each rattle is wilder than the last, and just before the burst the capsule only trembles.
float RattleAngle(float time) {
  // The tremble fades in from 1.8 to 1.9 seconds, up to 3 degrees.
  float angle = 3 * Progress(time, kBurst - 0.2f, 0.1f) * std::sin(time * 130);
  float strength = 10;
  for (const float start : kRattles) {
    const float t = Progress(time, start, kRattleLength);
    // The strength goes 16, 22, 28 over the three rattles. The slow sine is an envelope that is 0
    // at both ends, so a rattle starts and stops without a jump; the fast one gives three full
    // swings. Rattles that are over or still to come add nothing.
    angle += (strength += 6) * std::sin(kPi * t) * std::sin(6 * kPi * t);
  }
  return time < kBurst ? angle : 0;
}

float RattleSwell(float time) {
  float swell = 0;
  for (const float start : kRattles) swell += Swell(Progress(time, start, kRattleLength));
  return swell;
}

void AddRattlingCapsule(Node& parent, int rarity) {
  Graphic& halo = AddGlow(parent, 420, kSky);
  Node& holder = AddNode(parent, "Capsule");
  // The pose below copies this Capsule, but it holds just three references, so the copy still
  // moves the same nodes. The halo, the holder and the fade are captured with & because [=] would
  // copy the objects themselves.
  const Capsule capsule(holder, kCapsuleSize, kSky);
  const auto pose = [=, &halo, &holder, &fade = holder.Add<CanvasGroup>()](float time) {
    const float burst = Progress(time, kBurst, 0.5f);
    // In the last 0.22 seconds before the burst the capsule is pressed down, to 0.8 of its height
    // and 1.1 of its width, and then let go at once.
    const float squeeze = time < kBurst ? 0.2f * Ease::In(Progress(time, kBurst - 0.22f, 0.22f)) : 0;
    holder.localPosition.y =
        Eased(520.f, 0.f, Progress(time, 0, kRattles[0]), Ease::OutBounce) + 14 * RattleSwell(time);
    holder.localScale = Vec3(1 + squeeze / 2, 1 - squeeze, 1) * (1 + 0.12f * RattleSwell(time));
    holder.SetLocalEuler({0, 0, RattleAngle(time)});
    capsule.dome.color = HintAt(time, rarity);
    halo.color = capsule.dome.color.WithAlpha(0.75f * Progress(time, 0.2f, kBurst) + 0.25f * RattleSwell(time));

    capsule.lid.localPosition = Vec3(-150, 330, 0) * Ease::Out(burst);
    capsule.lid.SetLocalEuler({0, 0, 80 * burst});
    capsule.bowl.localPosition = Vec3(110, -330, 0) * Ease::Out(burst);
    capsule.bowl.SetLocalEuler({0, 0, 50 * burst});
    // Fades the holder with the lid and the bowl. The halo is a sibling of the holder, so it stays
    // behind the prize.
    fade.alpha = 1 - Ease::In(burst);
  };
  Animator::Clip& clip = OnTimeline(holder, pose).At(kBurst / kLength, GachaSound::BoxOpenSe);
  for (const float start : kRattles) clip.At(start / kLength, GachaSound::BoxMoveSE);
}

/// What the capsule throws off: a ripple with each rattle, and stars with one that changes its colour.
void AddRattleEffects(Node& parent, int rarity) {
  for (int rattle = 0; rattle < std::ssize(kRattles); ++rattle) {
    const float start = kRattles[rattle];
    // Has to agree with HintAt: rattle 1 changes the colour from rarity 1 up, rattle 2 from rarity
    // 2 up, and rattle 0 never does.
    const bool promotes = rattle > 0 && rattle <= rarity;
    AddShockwave(parent, start, promotes ? 560 : 320, HintAt(start, rarity));
    if (promotes) AddStarBurst(parent, start, 12 * rattle, 260, HintAt(start, rarity));
  }
}

// The cue takes what moves on its own clock from the burst on. The shockwaves and stars go
// straight under `parent`, since they count from the start of the draw; below the cue their clock
// would start at the burst and they would come 2 seconds late. For rarity 2 this gives rays of
// 740, 24 twinkles, 3 waves and 50 stars.
void AddReveal(Node& parent, int rarity) {
  const Color color = kRarityColors.at(rarity);
  const auto richness = static_cast<float>(rarity);
  Node& reveal = AddCue(parent, kBurst);
  AddRays(reveal, 460 + 140 * richness, color);
  AddTwinkles(reveal, {200, 250}, 12 * rarity, color);
  for (int wave = 0; wave <= rarity; ++wave)
    AddShockwave(parent, kBurst + 0.14f * static_cast<float>(wave), 900, color);
  AddStarBurst(parent, kBurst, 14 + 18 * rarity, 280 + 70 * richness, color);

  Node& ribbon = *AddRibbon(reveal, RarityName(rarity), {250 + 40 * richness, 56 + 8 * richness}, RarityPlate(rarity))
                      .GetNode()
                      .Parent();
  PopIn(ribbon, 0.25f).localPosition.y = -225;
  // Takes back the draw's own offset of 40, so that the confetti is centred on the picture.
  if (rarity == kRarityCount - 1) AddConfetti(reveal).localPosition.y = -kMiddle.y;
}

// Later children are drawn over earlier ones, so the capsule covers the reveal and the ripples
// until it bursts.
Node& AddDraw(Node& parent, int rarity) {
  Node& draw = AddNode(parent, "Draw", {}, kMiddle);
  AddReveal(draw, rarity);
  AddRattleEffects(draw, rarity);
  AddRattlingCapsule(draw, rarity);
  AddBuildUp(draw, kBurst, kWhite);
  OnTimeline(draw, [&draw, quake = 7.f * static_cast<float>(rarity)](float time) {
    // The shake starts at the burst and dies away in 0.6 seconds. It begins at 14 units for rarity
    // 2, and there is none for rarity 0.
    const float strength = time < kBurst ? 0 : quake * (1 - Progress(time, kBurst, 0.6f));
    draw.localPosition = Vec3(kMiddle + strength * Vec2(std::sin(time * 90), std::cos(time * 70)), 0);
  });
  return draw;
}

/// Returns the parent of the racket's model.
Node& AddPrize(Node& parent) {
  Node& place = AddNode(parent, "PrizePlace", {}, kMiddle);
  Node& frame = AddNode(AddCue(place, kBurst), "Prize");
  // This clip begins when the cue shows the frame, so its 0.8 seconds count from the burst and not
  // from the start of the draw.
  frame.Add<Animator>().State("Rise", 0.8f, [&frame](float t) {
    frame.localScale = Vec3(Ease::OutBack(t * 1.5f));
    frame.SetLocalEuler({0, 0, Eased(200.f, 0.f, t, Ease::OutCubic)});
  });
  return AddRacketShowcase(frame, Vec2(340));
}

Image& AddCapsulePart(Node& parent, std::string_view file, float diameter, Color tint = kWhite) {
  return AddImage(parent, Sprite::Svg("art/gacha/" + std::string(file)), Vec2(diameter), tint);
}

}  // namespace

// The members are built in the order of their declaration: the bowl first, so that it lies behind,
// and the lid before the dome, which is its child. The gloss comes last and lies over the dome,
// and moves with the lid.
Capsule::Capsule(Node& parent, float diameter, Color color)
    : bowl(AddCapsulePart(parent, "bowl.svg", diameter).GetNode()),
      lid(AddNode(parent, "Lid")),
      dome(AddCapsulePart(lid, "dome.svg", diameter, color)) {
  AddCapsulePart(lid, "gloss.svg", diameter);
}

void AddTwinkles(Node& parent, Vec2 reach, int count, Color color) {
  RandomSource random;
  for (int i = 0; i < count; ++i) {
    const Vec2 place = reach * Vec2(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f));
    const Sprite shape = Sprite::Svg("art/gacha/twinkle.svg");
    Node& twinkle = Place(AddImage(parent, shape, Vec2(26), i % 2 ? color : kWhite), place).GetNode();
    // The random lead and the differing loop lengths keep the stars from swelling in step.
    const auto pose = [&twinkle, lead = random.Value()](float t) { twinkle.localScale = Vec3(Swell(t + lead)); };
    twinkle.Add<Animator>().State("Twinkle", random.Range(0.7f, 1.4f), pose).Loop();
  }
}

Node& BuildGachaAnimation(Node& canvas, GachaManager& gacha) {
  Node& root = Fill(AddNode(canvas, "gachaAnimation"));
  root.Hide();
  Box& veil = root.Add<Box>(kBannerStrip);
  // Must be set before the pose below runs, as that writes through `bottomColor`. Both colours get
  // the same alpha, so the whole gradient darkens together, from 0.6 to 1 in 0.15 seconds.
  veil.bottomColor = kNavy;
  veil.takesTouches = true;
  OnTimeline(root,
             [&veil](float time) { veil.color.a = veil.bottomColor->a = 0.6f + 0.4f * Progress(time, 0, 0.15f); });

  // The index is the rarity. The draws come before the prize and the skip button, so that those
  // two lie on top.
  for (int rarity = 0; rarity < kRarityCount; ++rarity) gacha.rarityAnimations[rarity] = AddDraw(root, rarity);
  gacha.animationRacketParent = AddPrize(root);
  PushButton skip(root, "GachaSkip", Text::Skip, Tone::Quiet, [&gacha] { gacha.GachaSkip(); });
  gacha.skipButton = Pin(skip.Sized({112, 48}).Root(), {.right = kMargin, .top = kMargin});
  return root;
}
