/*
 * Lays out what the menus share: a canvas the size of the picture, its backdrop, and the page's
 * bars and body pinned to its edges. Nodes are added from back to front, so the header and the
 * banner strip lie over the body, and what a screen adds to the canvas later lies over them all.
 * The body gets fixed insets that match the bars, and AddFooter has to change these when it adds
 * one more bar.
 */
#include "scenes/kit/page.h"

#include "engine/device/screen.h"
#include "engine/ui/canvas.h"

using namespace Theme;

namespace {

constexpr Vec2 kCanvas{Screen::kCanvasWidth, Screen::kCanvasHeight};

// The page binds its canvas in the initialiser list, so the backdrop is added here, ahead of the
// body and header that must lie over it.
Node& AddBackdropCanvas(Node& root) {
  Node& canvas = AddCanvas(root);
  AddBackdrop(canvas);
  return canvas;
}

}  // namespace

Node& AddCanvas(Node& root, int order) {
  Node& canvas = AddNode(root, "Canvas", kCanvas);
  canvas.Add<Canvas>(order);
  return canvas;
}

Node& AddBackdrop(Node& canvas, Color top, Color bottom) {
  Box& sky = AddBox(canvas, kCanvas, top, 0);
  sky.bottomColor = bottom;
  Node& backdrop = sky.GetNode();
  backdrop.name = "Backdrop";
  // Opaque, since blending so many pixels is slow without a graphics card.
  for (const float x : {-270.f, -135.f, 0.f, 135.f, 270.f}) {
    // Each beam is centred and 4 taller than the canvas, so it runs 2 past the picture at both
    // ends. Its colours are only slightly lighter than the sky's.
    Box& beam = Place(AddBox(backdrop, {44, kCanvas.y + 4}, Lerp(top, kSky, 0.05f), 0), {x, 0});
    beam.bottomColor = Lerp(bottom, kSky, 0.02f);
    beam.skew = 0.36f;
  }
  return backdrop;
}

Node& AddTouchFilter(Node& canvas, std::string name) {
  Node& filter = Fill(AddNode(canvas, std::move(name)));
  // The hit area draws nothing, so the layer stops touches without changing the picture.
  filter.Add<HitArea>();
  filter.Hide();
  return filter;
}

Label& AddCounter(Node& parent, Sprite icon, std::string buttonName, Action onPlus) {
  constexpr float kPillHeight = 34;
  // This has to be read before `onPlus` is moved into the button. Without an action, `buttonName`
  // goes unused.
  const bool hasShop = static_cast<bool>(onPlus);
  Node& counter = AddNode(parent, hasShop ? std::move(buttonName) : "Counter", {hasShop ? 108 : 88, kTouchTarget});
  AlignSelf(counter, Align::Center);
  // The pill is lower than the counter around it, 34 against 44, and the counter is what takes the
  // tap. After padding, gaps and icons the number has 41 units beside a plus and 44 without one.
  Node& pill = AddRow(counter, kPillHeight, {.gap = 4, .padding = {6, hasShop ? 5.f : 10.f, 0, 0}});
  Pin(pill, {.left = 0, .right = 0}).Add<Box>(kBannerStrip.WithAlpha(0.6f), kPillHeight / 2);

  AddImage(pill, std::move(icon), Vec2(24));
  Label& amount = AddLabel(pill, "", kBody);
  Grow(amount.GetNode());
  if (hasShop) {
    Node& plus = AlignSelf(AddBox(pill, Vec2(24), kBlue, 12).GetNode(), Align::Center);
    AddImage(plus, Icon("plus"), Vec2(15));
    MakeTappable(counter, std::move(onPlus));
  }
  return amount;
}

Page::Page(Node& root, Caption heading, std::string backName, Action onBack)
    : canvas(AddBackdropCanvas(root)),
      body(Fill(AddNode(canvas, "Body"), {0, 0, kHeaderHeight, kBannerHeight})),
      header(AddRow(canvas, kHeaderHeight, {.gap = 6, .padding = {12, 10, 0, 0}, .across = Align::Center})) {
  header.name = "Header";
  // The bar takes touches itself, so that a press between its buttons does not reach the body
  // behind it.
  Pin(header, {.left = 0, .right = 0, .top = 0}).Add<Box>(kNight).takesTouches = true;
  IconButton(header, std::move(backName), Icon("left"), std::move(onBack)).Cancelling().Root().size = {50, 46};
  AddSpacer(header, 2);
  title = &AddLabel(header, std::move(heading), kHeading - 1, kWhite, Align::Left);
  // The growing title is what pushes later additions to the right end.
  Grow(title->GetNode());

  Pin(AddBox(canvas, {0, kBannerHeight}, kBannerStrip, 0).GetNode(), {.left = 0, .right = 0, .bottom = 0});
}

Node& Page::AddFooter() {
  // Filling again replaces the insets from the constructor: 50 for the banner and 82 for the
  // footer keep 132 free at the bottom. Call this once, since a second footer would lie on top of
  // the first.
  Fill(body, {0, 0, kHeaderHeight, kBannerHeight + kFooterHeight});
  Node& footer = AddRow(canvas, kFooterHeight, {.gap = kGap, .padding = {14, 10}});
  footer.name = "Footer";
  Pin(footer, {.left = 0, .right = 0, .bottom = kBannerHeight}).Add<Box>(kNight).takesTouches = true;
  return footer;
}
