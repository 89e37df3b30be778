/*
 * Builds the game's own ads as node trees: a banner strip, a card and a video. The card and the
 * video both start from a Poster, which makes the full-screen canvas with its shared parts, and
 * then add their own film and texts on top. Both return the FullScreenAd that the Poster created,
 * and their close buttons and film clicks go through that object. The banner does without a
 * Poster, but draws its tips from the same rotation as the card.
 */
#include "scenes/ads/house_looks.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/render/studio.h"
#include "engine/services/house_ads.h"
#include "engine/ui/canvas.h"
#include "scenes/ads/house_films.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/page.h"
#include "text/ads.h"

using namespace Theme;

namespace {

constexpr float kTipSeconds = 12;

/// The tips take turns, wherever they are shown.
Caption NextTip() {
  // One counter serves the banner and the card, so a card takes the tip after the one the banner
  // last took. With seven tips, the eighth call gives the first tip again.
  static const std::array tips = {Text::AdTipSmash,   Text::AdTipServe, Text::AdTipCut,  Text::AdTipCurve,
                                  Text::AdTipStamina, Text::AdTipShort, Text::AdTipLevel};
  static std::size_t shown = 0;
  return tips[shown++ % tips.size()];
}

/// What the card and the video share: the backdrop, the mark that says it is an ad, the logo and the close button.
struct Poster {
  Poster(Node& parent, std::string name, std::string closeName)
      : ad(parent.AddChild(std::move(name)).Add<FullScreenAd>()),
        canvas(AddCanvas(ad.GetNode(), CanvasOrder::kFullScreenAd)) {
    canvas.name = ad.GetNode().name;
    canvas.Add<HitArea>();
    AddBackdrop(canvas);
    Pin(*AddTag(canvas, Text::AdMark, kSlate).GetNode().Parent(), {.left = kMargin, .top = 26});
    Place(AddImage(canvas, Sprite::Svg("art/logo.svg"), {250, 100}), {0, 292});
    Pin(IconButton(canvas, std::move(closeName), Icon("close"), Closer()).Root(), {.right = 14, .top = 14});
  }

  // The action holds the FullScreenAd and not the Poster, because the Poster is a local of the
  // build functions and is gone by the time a button is pressed.
  Action Closer() const {
    return [&ad = ad] { ad.Close(); };
  }

  /// A live picture of what `stage` sets up.
  Node& AddFilm(Vec2 size, Vec2 position, void (*stage)(Node&, int)) const {
    // Shared by all posters and never reset, so each film is staged with a number of its own: 0
    // for the first, 1 for the next, whichever ad it belongs to.
    static int edition = 0;
    Node& set = ad.GetNode().AddChild("Set");
    stage(set, edition++);
    Node& picture = Place(AddImage(canvas, set.Add<Studio>(size).Picture(), size), position).GetNode();
    picture.name = "AdPicture";
    picture.Add<HitArea>();
    // Reads onClick at the moment of the press, so a handler that is set after the ad was built is
    // still the one that runs.
    picture.Add<Button>([&ad = ad] { ad.onClick(); });
    return picture;
  }

  void AddHeading(Caption text, float y) const {
    Label& heading = Place(Resize(AddLabel(canvas, std::move(text), 34), {410, 46}), {0, y});
    heading.italic = true;
    heading.shadow = {.color = kNight, .offset = {0, -3}};
  }

  // Must stay declared before `canvas`, since members are initialised in this order and the canvas
  // is made under the ad's node.
  FullScreenAd& ad;
  Node& canvas;
};

/// A row with the tag "TIP" and a tip, which is returned.
Label& AddTip(Node& row, float fontSize) {
  AddTag(row, Text::AdTipMark, kOrange);
  Label& tip = AddLabel(row, NextTip(), fontSize, kMist, Align::Left);
  tip.wrap = true;
  tip.lineHeight = 1.2f;
  Grow(tip.GetNode());
  return tip;
}

/// The seconds that are left, a bar, and at the end the word that the reward is won.
void AddCountdown(const Poster& poster) {
  Node& panel = AddRow(poster.canvas, 84, {.gap = 14, .padding = {16, 14}, .across = Align::Center});
  DressAsPanel(Pin(panel, {.left = 20, .right = 20, .bottom = 44}));
  Box& disc = AddBox(panel, Vec2(56), kOrange, 28);
  Label& seconds = Resize(AddLabel(disc.GetNode(), "", 32), Vec2(56));
  Node& tick = PopIn(AddImage(disc.GetNode(), Icon("check"), Vec2(32)).GetNode());
  tick.Hide();
  Node& column = Grow(AddColumn(panel, {.gap = 8, .fit = true}));
  Label& note = AddLabel(column, Text::AdVideoWait, kBody, kWhite, Align::Left);
  Box& bar = AddBar(column, {308, 10}, kSky);

  // The lambdas here capture by reference and run long after this function has returned. That
  // works because what they use are references to parts of the node tree. A plain local value
  // would have to be captured by copy.
  const auto count = [&](float t) {
    bar.fillAmount = t;
    // Rounds up, so a second stays on show until it is used up: with 4.5 seconds left the label
    // says 5. It gets to 0 only at t = 1, where the tick takes its place.
    seconds.SetText(std::to_string(static_cast<int>(std::ceil((1 - t) * FullScreenAd::kVideoSeconds))));
  };
  panel.Add<Animator>(Animator::Clock::Unscaled).State("Count", FullScreenAd::kVideoSeconds, count).At(1, [&] {
    seconds.GetNode().Hide();
    tick.Show();
    disc.color = kGreen;
    bar.color = kMint;
    note.SetText(Text::AdVideoEarned);
  });
}

}  // namespace

Node& BuildHouseBanner(Node& parent, float width) {
  Node& canvas = AddCanvas(parent, CanvasOrder::kBanner);
  Node& strip = AddRow(canvas, kBannerHeight, {.gap = kGap, .padding = {14, 4}});
  strip.name = "HouseBanner";
  strip.size.x = width;
  Pin(strip, {.bottom = 0}).Add<Box>(kBannerStrip);
  Pin(AddBox(strip, {0, 1}, kSlate, 0).GetNode(), {.left = 0, .right = 0, .top = 0});

  Label& tip = AddTip(strip, kSmall);
  // The alpha rises from 0 to 1 in the first 0.3 seconds and falls back in the last 0.3. At t =
  // 0.01 of the 12 seconds, 0.12 seconds have passed and the alpha is 0.4. At t = 1 it is 0, so
  // the text changes while it can't be seen.
  const auto fade = [&tip](float t) { tip.color = kHaze.WithAlpha(Clamp01(std::min(t, 1 - t) * kTipSeconds / 0.3f)); };
  strip.Add<Animator>(Animator::Clock::Unscaled).State("Tip", kTipSeconds, fade).Loop().At(1, [&tip] {
    tip.SetText(NextTip());
  });
  return canvas;
}

FullScreenAd& BuildHouseCard(Node& parent) {
  const Poster poster(parent, "HouseCard", "CloseInterstitial");
  Place(AddGlow(poster.canvas, 440, kSky.WithAlpha(0.45f)), {0, 90});
  PopIn(poster.AddFilm({440, 330}, {0, 75}, StageRacketFan));
  poster.AddHeading(Text::AdCardHeading, -112);
  Place(Resize(AddLabel(poster.canvas, Text::AdCardBody, kBody, kHaze), {410, 26}), {0, -152});

  Node& panel = AddRow(poster.canvas, 76, {.gap = 12, .padding = {16, 10}});
  DressAsPanel(Pin(panel, {.left = 30, .right = 30, .bottom = 130}));
  AddTip(panel, kBody - 1);
  // A second way out beside the corner button; both run the same action.
  PushButton(poster.canvas, "LeaveInterstitial", Text::AdCardContinue, Tone::Primary, poster.Closer())
      .Sized({390, 64})
      .At({0, -322});
  return poster.ad;
}

FullScreenAd& BuildHouseVideo(Node& parent) {
  const Poster poster(parent, "HouseVideo", "CloseVideo");
  constexpr Vec2 kScreen{450, 400};
  // A frame for the film: 6 units taller with the same centre, so 3 units of it show above and
  // below. It is added first, so that it lies behind the picture.
  Place(AddBox(poster.canvas, kScreen + Vec2(0, 6), kSky, 0), {0, 22});
  poster.AddFilm(kScreen, {0, 22}, StageRally);
  poster.AddHeading(Text::AdVideoHeading, -224);
  AddCountdown(poster);
  return poster.ad;
}
