/*
 * Draws rows of seated spectators as SVG text and turns them into one repeating texture, created
 * on first use. PaintCrowd stacks the rows, Row places the seats, and Spectator fills them. Random
 * numbers come from a generator seeded by the row, so a row looks the same whenever it is drawn,
 * and the tile's edges rely on that.
 */
#include "scenes/props/crowd.h"

#include <fmt/format.h>

#include <random>
#include <span>

#include "scenes/kit/theme.h"

namespace {

// A tile is 20 * 32 = 640 pixels by 8 * 36 = 288. kCrowdSize gives it 6.4 by 2.886 metres, about
// 100 pixels per metre both ways, so change them together.
constexpr int kSeats = 20;
// Must be even, or the half-seat stagger of neighbouring rows would break where tiles meet.
constexpr int kRows = 8;
constexpr int kSeatWidth = 32;
constexpr int kRowHeight = 36;

constexpr Color kGloom = Theme::kBackdropBottom;
constexpr Color kSeat = Theme::kNavy;
// Blue is listed twice and so is picked twice as often, as is the darkest hair below.
constexpr Color kShirts[] = {Theme::kBlue,  Theme::kSky, Theme::kOrange, Theme::kSilver,  Theme::kViolet,
                             Theme::kGreen, Theme::kRed, Theme::kGold,   Theme::kSoftInk, Theme::kBlue};
constexpr Color kSkins[] = {Color::Hex(0xf2c9a6), Color::Hex(0xe3b089), Color::Hex(0xb98058), Color::Hex(0x86573a)};
constexpr Color kHairs[] = {Color::Hex(0x15121c), Color::Hex(0x15121c), Color::Hex(0x4c2c1c), Color::Hex(0xb88a40),
                            Color::Hex(0xa8a8b4)};

/// The colour under the stands' dim light, as SVG writes it.
std::string Dimmed(Color color, float light) {
  // A light of 0 gives the gloom itself and 1 the full colour.
  const Pixel pixel = Pixel::From(Lerp(kGloom, color, light));
  return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

/// Someone seated with the middle of their waist at the origin; now and then cheering, now and then nobody.
std::string Spectator(std::minstd_rand& random) {
  const auto pick = [&](std::span<const Color> colors) { return colors[random() % colors.size()]; };
  // The seat stays empty, but Row still draws the seat itself.
  if (random() % 14 == 0) return {};
  const float light = 0.4f + static_cast<float>(random() % 16) / 100;
  const std::string shirt = Dimmed(pick(kShirts), light);
  const std::string skin = Dimmed(pick(kSkins), light + 0.06f);
  const std::string hair = Dimmed(pick(kHairs), light);
  const int lean = static_cast<int>(random() % 3) - 1;
  const char* arms = random() % 7 == 0 ? "M-9-16l-4-8 1-11M9-16l4-8-1-11" : "";
  // Later shapes cover earlier ones: the shirt hides the roots of the arms, and the face, set 2.9
  // units lower than the hair, leaves a cap of hair showing. An empty arm path draws nothing.
  return fmt::format(R"(<path d="{4}" fill="none" stroke="{1}" stroke-width="4" stroke-linecap="round"/>)"
                     R"(<path d="M-12 4v-15q0-9 9-10h6q9 1 9 10v15z" fill="{0}"/>)"
                     R"(<circle cx="{3}" cy="-28.5" r="7.4" fill="{2}"/>)"
                     R"(<ellipse cx="{3}" cy="-25.6" rx="6" ry="6.2" fill="{1}"/>)",
                     shirt, skin, hair, lean, arms);
}

/// One row with its seats, its waists on y = 0. Every second row sits half a seat along.
std::string Row(int row) {
  std::minstd_rand random(row + 7);
  std::string svg;
  for (int seat = 0; seat < kSeats; ++seat) {
    const int x = seat * kSeatWidth + row % 2 * kSeatWidth / 2 + static_cast<int>(random() % 5) - 2;
    const int y = static_cast<int>(random() % 5);
    const std::string figure = fmt::format(R"(<rect x="-13" y="-16" width="26" height="22" rx="5" fill="{}"/>{})",
                                           Dimmed(kSeat, 1), Spectator(random));
    // A figure near the left edge is drawn again one tile width further on. With x = 1 its left
    // half is cut off at 0, and the copy at 641 supplies that half at the right edge.
    for (int wrapped = x; wrapped < (kSeats + 1) * kSeatWidth; wrapped += kSeats * kSeatWidth) {
      svg += fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", wrapped, y, figure);
    }
  }
  // Hides the lower edge of the seats, which reaches at most y = 10. The gradient `shade` is
  // defined by PaintCrowd, so this text only works inside its picture.
  return svg + fmt::format(R"svg(<rect y="-12" width="{}" height="24" fill="url(#shade)"/>)svg", kSeats * kSeatWidth);
}

Bitmap PaintCrowd() {
  std::string svg =
      fmt::format(R"(<svg width="{0}" height="{1}"><linearGradient id="shade" x2="0" y2="1">)"
                  R"(<stop stop-color="{2}" stop-opacity="0"/><stop offset="0.7" stop-color="{2}"/></linearGradient>)"
                  R"(<rect width="{0}" height="{1}" fill="{2}"/>)",
                  kSeats * kSeatWidth, kRows * kRowHeight, Dimmed(kGloom, 1));
  // From the back to the front, with a row beyond each end so that the tiles join.
  for (int row = 0; row <= kRows + 1; ++row) {
    // Row 8 is row 0 again at y = 288: its upper half falls inside the tile and continues the
    // lower half seen at the top.
    svg += fmt::format(R"svg(<g transform="translate(0 {})">{}</g>)svg", row * kRowHeight, Row(row % kRows));
  }
  return Bitmap::FromSvg(svg + "</svg>");
}

}  // namespace

const Texture& CrowdTexture() {
  static const Texture crowd = Texture::Painted(PaintCrowd, {.repeat = true, .mipmaps = true});
  return crowd;
}
