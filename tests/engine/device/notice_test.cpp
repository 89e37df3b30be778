/*
 * Draws a notice to a bitmap and checks by its pixels that the texts are there and stay in their
 * places. Each text is laid out in its font face and drawn at two scales. Positions are given in
 * units and multiplied by the scale to find the pixel.
 */
#include "engine/device/notice.h"

#include <gtest/gtest.h>

namespace {

const Notice::Look kLook{.backdrop = Color::Hex(0x0a1430),
                         .card = Color::Hex(0xeef4fc),
                         .ink = Color::Hex(0x14264d),
                         .button = Color::Hex(0xff7a1a),
                         .buttonLip = Color::Hex(0xa34e11),
                         .buttonInk = Color::White()};

// Dark means an average channel below 128. The ink counts, with a sum of 135, but so does the
// backdrop with 78, so only areas inside the card can be measured. The orange of the button, at
// 403, doesn't count.
bool IsDark(const Pixel& pixel) { return pixel.r + pixel.g + pixel.b < 3 * 128; }

/// How many dark pixels lie in the rows from `top` to `bottom`, in units, of a picture drawn at `scale`.
int DarkPixels(const Bitmap& picture, float scale, float top, float bottom, float left, float right) {
  int count = 0;
  for (int y = static_cast<int>(top * scale); y < static_cast<int>(bottom * scale); ++y) {
    for (int x = static_cast<int>(left * scale); x < static_cast<int>(right * scale); ++x)
      count += IsDark(picture.At(x, y));
  }
  return count;
}

TEST(Notice, DrawsEveryLineOfItsTextsOnItsCardInEachLanguageAndGrowsWithThem) {
  // The run of 120 letters has no space to break at, yet it must not run past the card.
  const std::string path = "/home/player/games/brimtide/assets/text/" + std::string(120, 'x') + "/localization.txt";
  const struct {
    Notice::Words words;
    FontFace face;
  } cases[] = {
      {{"ゲームは起動中です",
        "このセーブデータは、すでに起動しているもう一つのゲームが使っています。\nそちらを閉じてから、もう一度起動"
        "してください。",
        "OK"},
       FontFace::Japanese},
      {{"游戏已在运行", "另一个已在运行的游戏正在使用这份存档。\n请先关闭那个游戏，再重新启动。", "确定"},
       FontFace::Chinese},
      {{"The game cannot run", path + " line 65: the English text of 1043 lacks {0}, which the game fills", "OK"},
       FontFace::Japanese},
  };
  for (const auto& [words, face] : cases) {
    SCOPED_TRACE(words.title);
    const Notice notice(words, face, kLook);
    // The same notice with a body of one short line, as the measure for how much the real text
    // makes it grow.
    const Notice oneLine({words.title, "OK", words.button}, face, kLook);
    EXPECT_GT(notice.Size().y, oneLine.Size().y + 2 * 18);
    EXPECT_GE(notice.SmallestFontSize(), 14);

    for (const float scale : {1.f, 2.f}) {
      const Bitmap picture = notice.Draw(scale);
      ASSERT_EQ(picture.Width(), static_cast<int>(std::ceil(notice.Size().x * scale)));
      const Rect button = notice.Button();
      // Nothing but the backdrop around the card: no text runs past it.
      const Pixel backdrop = Pixel::From(kLook.backdrop);
      // Samples a line just inside each edge of the picture; one pixel of text or card there ends
      // the test.
      for (int x = 0; x < picture.Width(); ++x) {
        ASSERT_EQ(picture.At(x, 2), backdrop);
        ASSERT_EQ(picture.At(x, picture.Height() - 3), backdrop);
      }
      for (int y = 0; y < picture.Height(); ++y) {
        ASSERT_EQ(picture.At(2, y), backdrop);
        ASSERT_EQ(picture.At(picture.Width() - 3, y), backdrop);
      }
      // The title and the body are drawn, and drawn above the button, which is orange with white words.
      const float inside = 40, outside = notice.Size().x - 40;
      // Ink covers an area, so the least count grows with the square of the scale: 150 at scale 1,
      // 600 at scale 2.
      EXPECT_GT(DarkPixels(picture, scale, 30, 70, inside, outside), 150 * scale * scale);
      EXPECT_GT(DarkPixels(picture, scale, 80, button.y - 6, inside, outside), 1500 * scale * scale);
      // The strip reaches from the gap above the button into its top edge, so a body that runs
      // down into the button shows up as dark pixels.
      EXPECT_EQ(DarkPixels(picture, scale, button.y - 8, button.y + 2, inside, outside), 0);
      // Six units in from the left, at half height, lies plain button colour clear of the label.
      const Pixel corner =
          picture.At(static_cast<int>((button.x + 6) * scale), static_cast<int>(button.Center().y * scale));
      EXPECT_EQ(corner, Pixel::From(kLook.button));
      // Compares one pixel close to the lower edge in the normal and the pressed drawing, where
      // the sinking must change the colour.
      EXPECT_NE(picture.At(static_cast<int>(button.Center().x * scale), static_cast<int>((button.Max().y - 2) * scale)),
                notice.Draw(scale, true)
                    .At(static_cast<int>(button.Center().x * scale), static_cast<int>((button.Max().y - 2) * scale)))
          << "the button sinks when pressed";
    }
  }
}

}  // namespace
