/*
 * Draws small scenes and judges the result by its pixels or by the number of draw calls. Colours
 * are probed at canvas points with some tolerance, while tests that expect an unchanged picture
 * compare all its pixels exactly. Several scenes put nodes over one another on purpose, so that a
 * wrong order, clip or batch shows up as a wrong colour.
 */
#include "engine/render/renderer.h"
#include "engine/ui/box.h"
#include "engine/ui/fonts.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"
#include "ui_fixture.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack = Color::Black(), kWhite = Color::White();

class UiPainting : public UiTest {
 protected:
  struct Probe {
    Vec2 point;
    Color color;
  };

  static void ExpectColors(std::initializer_list<Probe> probes) {
    const Bitmap picture = Renderer::Capture();
    for (const auto& [point, color] : probes) {
      const glm::ivec2 pixel = Screen::FromCanvas(point);
      // The bitmap counts its rows from the opposite end to the screen, so the row is flipped.
      const Color off = picture.At(pixel.x, picture.Height() - 1 - pixel.y).ToColor() - color;
      // Alpha is ignored, and the tolerance leaves room for rounding and smoothed edges.
      EXPECT_LT(glm::length(Vec3(off.r, off.g, off.b)), 0.15f) << "at " << point.x << ", " << point.y;
    }
  }

  static std::vector<Pixel> Pixels() {
    const Bitmap picture = Renderer::Capture();
    // The pixels are copied because the bitmap is gone once the function returns.
    return {picture.Data(), picture.Data() + picture.Width() * picture.Height()};
  }
};

TEST_F(UiPainting, ABoxHasItsCornersBorderGradientAndFill) {
  Box& box = AddNode(canvas, {200, 200}).Add<Box>(kRed, Corners(60, 0));
  box.bottomColor = kBlue;
  box.borderWidth = 4;
  // A quarter of 200 is 50, so the fill ends at x = -50, between the probes at -51 and -49.
  AddNode(canvas, {200, 20}, {0, 200}).Add<Box>(kGreen).fillAmount = 0.25f;
  // The top corners are rounded by 60 and the bottom ones are square, so a point near the top left
  // corner is bare while the one at the bottom left shows the border.
  ExpectColors({{{-95, 95}, kBlack},
                {{-99.5f, -99.5f}, kWhite},
                {{-100.5f, 0}, kBlack},
                {{0, 0}, {0.5f, 0, 0.5f}},
                {{0, 95}, kRed},
                {{-51, 200}, kGreen},
                {{-49, 200}, kBlack}});
}

TEST_F(UiPainting, BatchingKeepsTreeOrderClipsAndGroupAlpha) {
  AddNode(canvas, {400, 400}).Add<Label>("■", 400, kRed);
  AddNode(canvas, {20, 20}, {-100, 0}).Add<Box>(kGreen);
  AddNode(canvas, {200, 100}, {0, 100}).Add<Box>(kBlue);
  // The clip cuts its child from 100 to 50 wide, so (40, 100) stays blue. Inside it, green at half
  // alpha over blue gives half of each.
  Node& window = AddNode(canvas, {50, 50}, {0, 100}).Add<Clip>().GetNode();
  window.Add<CanvasGroup>(0.5f);
  AddNode(window, {100, 100}).Add<Box>(kGreen);
  AddNode(canvas, {20, 20}, {0, -300}).Add<Box>(kWhite);
  AddNode(AddCanvas(-1), {450, 40}).Add<Box>(kWhite);
  ExpectColors({{{0, 0}, kRed},
                {{-100, 0}, kGreen},
                {{40, 100}, kBlue},
                {{0, 100}, {0, 0.5f, 0.5f}},
                {{0, -300}, kWhite},
                {{220, 0}, kWhite},
                {{230, 0}, kBlack}});
}

TEST_F(UiPainting, OnlyWhatACardHidesWhollyIsLeftUndrawn) {
  AddNode(canvas, {100, 100}).Add<Label>("■", 100, kRed);
  Node& card = AddNode(canvas, {300, 300});
  card.Add<Box>(kBlue, 90);
  Renderer::Draw();
  // The opaque card covers the label wholly, so the card is all that is drawn.
  EXPECT_EQ(Renderer::DrawCalls(), 1);

  // This node lies within the card's rectangle but outside its corner, whose rounding of 90 is
  // centred on (60, 60). Though beneath the card, it must be drawn.
  Node& inTheCorner = AddNode(canvas, {12, 12}, {140, 140});
  inTheCorner.Add<Box>(kGreen);
  inTheCorner.SetSiblingIndex(0);
  ExpectColors({{{0, 0}, kBlue}, {{140, 140}, kGreen}});
  // A translucent card hides nothing, so the red label has to show through it again.
  card.Add<CanvasGroup>(0.5f);
  ExpectColors({{{0, 0}, {0.5f, 0, 0.5f}}});
}

TEST_F(UiPainting, AScreenOfButtonsTakesAFewDrawCalls) {
  for (int i = 0; i < 12; ++i) {
    Node& button = AddNode(canvas, {400, 50}, {0, 60 * i - 330});
    button.Add<Box>(kBlue, 12);
    button.Add<Label>("Stage");
    AddNode(button, {30, 20}, {-150, 0}).Add<Image>(Sprite::Emoji("🇯🇵"));
  }
  Renderer::Draw();
  // Twelve boxes, twelve labels and twelve emoji must share batches, although their kinds
  // alternate in the tree.
  EXPECT_LE(Renderer::DrawCalls(), 2);
}

TEST_F(UiPainting, ImagesStandUprightKeepTheirShapeAndFill) {
  // The picture is twice as wide as high, red above and blue below. In a square of 100 it keeps
  // its shape and covers y from 175 to 225, which leaves 240 bare.
  const Texture flag(Bitmap::Paint(40, 20, [](Vec2 at) { return at.y < 0.5f ? kRed : kBlue; }));
  AddNode(canvas, {100, 100}, {0, 200}).Add<Image>(flag);
  Image& clock = AddNode(canvas, {200, 100}).Add<Image>(flag);
  clock.fill = Image::Fill::Clockwise;
  // Half a clockwise turn starting at the top fills the right half, so x = 10 is painted and x =
  // -10 is not.
  clock.fillAmount = 0.5f;
  // The tint multiplies the colours: the flag's white turns green and its red disc black.
  AddNode(canvas, {100, 100}, {0, -200}).Add<Image>(Sprite::Emoji("🇯🇵"), kGreen);
  ExpectColors({{{0, 215}, kRed},
                {{0, 185}, kBlue},
                {{0, 240}, kBlack},
                {{90, 40}, kRed},
                {{10, -40}, kBlue},
                {{-10, -40}, kBlack},
                {{0, -200}, kBlack},
                {{-35, -200}, kGreen}});
}

TEST_F(UiPainting, ADrawingStaysSharpWhenItGrows) {
  Node& icon = AddNode(canvas, {20, 20}).Add<Image>(Sprite::Svg("art/icons/plus.svg")).GetNode();
  // Drawing it small first makes the test fail if that small picture is merely enlarged
  // afterwards.
  Renderer::Draw();
  icon.size = {300, 300};
  icon.localScale = Vec3(2);
  for (int frame = 0; frame < 2; ++frame) Runtime::RunFrame(Renderer::Draw);
  const std::vector<Pixel> pixels = Pixels();
  const auto white = std::ranges::count(pixels, 255, &Pixel::r);
  // Pixels that are neither full nor empty belong to soft edges. An enlarged picture would have
  // wide ones, so they must stay below 4% of the white ones.
  const auto grey = std::ssize(pixels) - white - std::ranges::count(pixels, 0, &Pixel::r);
  EXPECT_LT(grey, white / 25);
}

TEST_F(UiPainting, TheChineseFaceRedrawsExistingLabels) {
  // Both languages share this code point but draw it differently, so a change can come from the
  // face alone.
  AddNode(canvas).Add<Label>("直", 60);
  const auto japanese = Pixels();
  Fonts::Use(FontFace::Chinese);
  EXPECT_FALSE(Pixels() == japanese);
}

TEST_F(UiPainting, TextSurvivesAFullAtlasAResizeAndAnAnimation) {
  Node& text = AddNode(canvas).Add<Label>("Brimtide 卓球", 30).GetNode();
  const auto before = Pixels();

  // Black on black and out of the text's way: far more glyphs than the atlas holds, in one picture.
  for (char32_t character = U'一'; character < U'一' + 200; ++character) {
    AddNode(canvas, {}, {0, 300}).Add<Label>(Utf8::Encode({&character, 1}), 300, kBlack);
  }
  EXPECT_TRUE(Pixels() == before);
  EXPECT_GT(Renderer::DrawCalls(), 1);
  // The crowd is hidden so that the pictures after the resize show the first label alone.
  for (const auto& child : canvas.Children()) child->SetActive(child.get() == &text);

  Screen::Resize(300, 400);
  Renderer::Draw();
  Screen::Resize(600, 800);
  // The scale passes through 0 and ends at 1, so the last frame can be compared exactly with the
  // first picture.
  for (float scale : {0.f, 0.3f, 1.1f, 1.f}) {
    text.localScale = Vec3(scale);
    Runtime::RunFrame(Renderer::Draw);
  }
  EXPECT_TRUE(Pixels() == before);
}

}  // namespace
